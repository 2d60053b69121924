#pragma once

#include "graph/graph_session.h"

namespace kv {

// The default-drive dialogue of File D and of the function command F: asks
// "[Default Drive] Enter A-Z or \[" + the drive + "]" and sets `dataDrive` from the key.
// Enter keeps the drive; a letter makes it the letter and ":"; "\" reads a folder, which goes
// after the drive letter of the old prefix ("B:" and "DATA" give "B:\DATA\"); any other key
// beeps and sets "C:".
void askDefaultDrive(GraphSession& graph);

}  // namespace kv
