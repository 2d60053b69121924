#pragma once

#include <string>
#include <string_view>

#include "graph/graph_session.h"
#include "shared/shared_state.h"

// The data drive: the prefix put before data file names that name no drive, and the
// dialogue that sets it.
namespace kv {

// A file name as typed, made whole: `extension` added when the name has none, and the data
// drive put in front when it names no drive of its own.
std::string onDataDrive(const SharedState& state, std::string name, std::string_view extension);

// The name without its drive or folder and without its extension, as the status line shows
// the current data file.
std::string bareName(std::string_view name);

// The default-drive dialogue of File D and of the function command F: asks
// "[Default Drive] Enter A-Z or \[" + the drive + "]" and sets `dataDrive` from the key.
// Enter keeps the drive; a letter makes it the letter and ":"; "\" reads a folder, which goes
// after the drive letter of the old prefix ("B:" and "DATA" give "B:\DATA\"); any other key
// beeps and sets "C:".
void askDefaultDrive(GraphSession& graph);

}  // namespace kv
