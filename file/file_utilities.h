#pragma once

#include "file/file_session.h"

namespace kv {

// Rename ("F") and delete ("K"): the extension of the files to offer is asked ("*" for
// Enter), then the file.  Rename keeps the extension of the file under its new name; a name
// that exists already asks again.  Esc at the file question leaves.
void renameFile(FileSession& session);
void deleteFile(FileSession& session);

}  // namespace kv
