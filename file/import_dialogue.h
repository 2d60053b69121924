#pragma once

#include "file/file_session.h"
#include "file/import_source.h"

namespace kv {

// The import of one source: the file, the questions that shape the read, the read into the
// memories and the offer to save them as a data file.  A refused or missing file asks for
// the file again; Esc at the file question leaves without importing.
void runImport(FileSession& session, const SourceKind& source);

}  // namespace kv
