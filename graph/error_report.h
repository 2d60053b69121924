#pragma once

#include <string_view>

#include "graph/graph_session.h"
#include "pc/core/dos_error.h"
#include "shared/program/error_handler.h"

namespace kv {

// What makes the graphing program's error handler (ErrorHandler) its own: "KVG Err: "
// reports on row 25, disk errors 61-76 asking the user to check the disk.  A report ends a
// playing macro; on a CGA-class adapter the mode matching the text width is selected again
// first, and the function-key line comes back after it at information level 1.  A command
// that ended in a report leaves the screen as it was before the command.  The command loop
// adds its tidying up after an abandoned command.
ErrorReporting graphErrorReporting(GraphSession& graph);

// The handler's report of `message` (ErrorHandler::show) and of a run-time error
// (ErrorHandler::report).
void showErrorReport(GraphSession& graph, std::string_view message);
bool reportError(GraphSession& graph, const pc::DosError& error);

// The file-not-found report of the file and macro commands: `fileName` + " not found by
// GRAPH. Press <Ent>" for a missing file (53), a bad file number (52) or a bad file name (64);
// any other error passes silently.  True when the report was shown.
bool reportFileNotFound(GraphSession& graph, const pc::DosError& error, std::string_view fileName);
// The same report, whatever the error was (a macro file that could not be read at all).
void showFileNotFound(GraphSession& graph, std::string_view fileName);

}  // namespace kv
