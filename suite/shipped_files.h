#pragma once

#include <filesystem>

namespace kv {

// Where the files the suite ships (help notes) are: "share/kelvantor" beside the folder of
// the executable, which is where installing puts them ("bin/kelvantor" and
// "share/kelvantor/help") and where the build tree copies them.  Empty when the executable
// cannot be found or no such folder exists.
std::filesystem::path shippedFolder();

}  // namespace kv
