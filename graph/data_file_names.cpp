/*
 * Completes typed data file names with extension and drive, and strips them again for display.
 * Both ways split the name at the last ":", "\" or "/".
 */
#include "graph/data_file_names.h"

namespace kv {

namespace {

constexpr std::string_view kPathMarks = ":\\/";

}  // namespace

std::string onDataDrive(const SharedState& state, std::string name, std::string_view extension) {
    const std::size_t folderEnd = name.find_last_of(kPathMarks);
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    if (name.find('.', nameStart) == std::string::npos) name += "." + std::string(extension);
    // The length is tested first, so a one-letter name is never read past its end.
    return name.size() > 1 && name[1] == ':' ? name : state.dataDrive + name;
}

std::string bareName(std::string_view name) {
    const std::size_t folderEnd = name.find_last_of(kPathMarks);
    if (folderEnd != std::string_view::npos) name.remove_prefix(folderEnd + 1);
    return std::string(name.substr(0, name.find('.')));
}

}  // namespace kv
