/*
 * Resolves the running executable through /proc and tries share/kelvantor, then assets, under the
 * parent of its folder; the first that is a directory wins.
 */
#include "suite/shipped_folder.h"

namespace kv {

std::filesystem::path shippedFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    for (const auto& candidate : {prefix / "share" / "kelvantor", prefix / "assets"}) {
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace kv
