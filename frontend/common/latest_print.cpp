/*
 * Finds the newest print by comparing the sink's size at each call with the size seen before, then
 * reading from that offset to the end.
 */
#include "frontend/common/latest_print.h"

#include <fstream>
#include <iterator>

namespace kv {

namespace {

std::uintmax_t sizeOf(const std::filesystem::path& file) {
    // With an error code passed in, file_size does not throw, so a sink that does not exist yet
    // counts as empty.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

LatestPrint::LatestPrint(std::filesystem::path sink)
    : sink_(std::move(sink)), from_(sizeOf(sink_)), seen_(from_) {}

std::string LatestPrint::bytes() {
    const std::uintmax_t size = sizeOf(sink_);
    if (size < seen_) {
        // Someone emptied the sink: all it holds now is new.
        from_ = 0;
    } else if (size > seen_) {
        // With 100 bytes seen and 150 now, the print is bytes 100 to 149; an unchanged size leaves
        // from_ alone.
        from_ = seen_;
    }
    seen_ = size;
    if (from_ >= size) return {};
    std::ifstream in(sink_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from_));
    std::string bytes(static_cast<std::size_t>(size - from_), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace kv
