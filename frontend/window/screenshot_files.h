#pragma once

#include <filesystem>
#include <optional>

namespace kv::frontend {

// The first free name "SHOT0001.PNG" ... "SHOT9999.PNG" in a folder, so screenshots taken
// from the window never replace one another; nothing when all are taken.  The names are DOS
// names, so the suite's own file lists can show them.
std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& directory);

}  // namespace kv::frontend
