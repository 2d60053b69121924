/*
 * Finds an unused screenshot name by trying the numbers in order from 1.
 */
#include "frontend/window/screenshot_files.h"

#include <cstdio>

namespace kv::frontend {

std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& directory) {
    for (int number = 1; number <= 9999; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "SHOT%04d.PNG", number);
        std::error_code error;
        const std::filesystem::path path = directory / name;
        // symlink_status looks at the link itself, so a dangling link still counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
    }
    return std::nullopt;
}

}  // namespace kv::frontend
