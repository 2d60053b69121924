#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "file/import/import_readers.h"

// Any bytes give at most 20 heading lines, each ended by CR.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string heading =
        kv::import::readHeadingText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::count(heading.begin(), heading.end(), '\r') > kv::import::kHeadingLines) {
        __builtin_trap();
    }
    if (!heading.empty() && heading.back() != '\r') __builtin_trap();
    return 0;
}
