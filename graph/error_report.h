#pragma once

#include <string_view>

#include "graph/graph_session.h"
#include "pc/core/dos_error.h"

namespace kv {

// The error report: a playing macro ends, then the error tones, `message` on a cleared row 25,
// one key awaited, row 25 cleared again (with the function-key line back at information
// level 1).  On a CGA-class
// adapter the mode matching the text width is selected again first.
void showErrorReport(GraphSession& graph, std::string_view message);

// The graphing program's error handler: reports a run-time error by its number.  File not
// found (53) and file exists (58) are expected where they arise and are not reported here.
// True when a report was shown.
bool reportError(GraphSession& graph, const pc::DosError& error);

// The file-not-found report of the file and macro commands: `fileName` + " not found by
// GRAPH. Press <Ent>" for a missing file (53), a bad file number (52) or a bad file name (64);
// any other error passes silently.  True when the report was shown.
bool reportFileNotFound(GraphSession& graph, const pc::DosError& error, std::string_view fileName);
// The same report, whatever the error was (a macro file that could not be read at all).
void showFileNotFound(GraphSession& graph, std::string_view fileName);

}  // namespace kv
