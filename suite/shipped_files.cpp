/*
 * Finds the share/kelvantor folder from the executable's own link under /proc, so
 * /opt/bin/kelvantor leads to /opt/share/kelvantor, with errors giving an empty path.
 */
#include "suite/shipped_files.h"

#include <system_error>

namespace kv {

std::filesystem::path shippedFolder() {
    std::error_code failed;
    const std::filesystem::path executable =
        std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path folder =
        executable.parent_path().parent_path() / "share" / "kelvantor";
    return std::filesystem::is_directory(folder, failed) ? folder : std::filesystem::path{};
}

}  // namespace kv
