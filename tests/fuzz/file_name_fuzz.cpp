#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "pc/core/dos_error.h"
#include "pc/files/dos_file_system.h"

namespace {

namespace fs = std::filesystem;

// Folders that do not exist, so that a fuzzing run touches no disk: what a name resolves to
// is then decided by the name alone.
const fs::path kCurrent = "/kv-fuzz-missing/current";
const fs::path kDriveB = "/kv-fuzz-missing/b";

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// Lexically inside: the folder's components first, then no "." or ".." that the host would
// follow.
bool isInside(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    if (inFolder != folder.end()) return false;
    return std::none_of(inPath, path.end(),
                        [](const fs::path& part) { return part == "." || part == ".."; });
}

fs::path folderOfDrive(std::string_view name) {
    const bool onB = name.size() >= 2 && name[1] == ':' && (name[0] == 'B' || name[0] == 'b');
    return onB ? kDriveB : kCurrent;
}

}  // namespace

// Any bytes are a file name from outside, typed or played from a macro: it resolves inside
// the folder of its drive, or it is refused as a bad file name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const kv::pc::DosFileSystem files(kCurrent, {{'B', kDriveB}});
    try {
        check(isInside(files.resolve(name), folderOfDrive(name)));
        check(files.list(name).empty());
    } catch (const kv::pc::DosError& error) {
        check(error.number() == kv::pc::err::kBadFileName);
    }
    check(files.dosSpelling(name).size() == name.size());
    return 0;
}
