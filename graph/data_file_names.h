#pragma once

#include <string>
#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// A file name as typed, made whole: `extension` added when the name has none, and the data
// drive put in front when it names no drive of its own.
std::string onDataDrive(const SharedState& state, std::string name, std::string_view extension);

// The name without its drive or folder and without its extension, as the status line shows
// the current data file.
std::string bareName(std::string_view name);

}  // namespace kv
