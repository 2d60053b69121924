#pragma once

#include <filesystem>

namespace kv {

// Where the suite's own files (help pages, fonts, fill patterns, samples) are: beside the
// installed executable in ../share/kelvantor, or in the build tree's assets folder when run
// from where it was built.  Empty when neither exists.
std::filesystem::path shippedFolder();

}  // namespace kv
