#pragma once

#include <string_view>

#include "shared/input/program_input.h"

namespace kv {

// The file list by type: shows which of the suite's files are on a drive, one kind chosen by
// its letter or all kinds in turn.  `drive` is put before every pattern ("B:", "C:\DATA\").
// It asks in a double-line frame; Esc there, or at any pause of the listing of all kinds,
// ends it.  The screen is left showing the listing, in the mode the caller had.
void listFilesByType(ProgramInput& input, std::string_view drive);

}  // namespace kv
