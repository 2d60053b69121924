#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pc/files/dos_file_system.h"
#include "shared/shared_state.h"

namespace kv {

// What the caller handed over in setting text 7 to be written as if typed: the graph
// heading, its lines split at carriage returns, when the heading flags say it was handed
// over (and then marks it taken), or else the lines of the text file it names.  Either is
// taken once: setting text 7 is emptied, so a later pass takes the keyboard.  Nothing when
// nothing was handed over; a missing text file raises 53.
std::optional<std::vector<std::string>> takeHandedText(const pc::DosFileSystem& files,
                                                       SharedState& state);

}  // namespace kv
