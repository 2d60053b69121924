#pragma once

#include <functional>
#include <string>

#include "graph/graph_session.h"

namespace kv {

// The data-file reads of the graphing program's commands, with what they leave on the screen.

// The file a typed name means: on the data drive, ".KVD" added, spelt as DOS has it.  DOS
// names are upper case, whatever was typed, but a name picked from the listing must open the
// very file picked.
std::string dataFilePath(const GraphSession& graph, const std::string& typed);

// The read `read` makes of the file at `path`, or the file-not-found report when there is
// none.  What was read is reported on the message line; a read error waits for one key and
// leaves the data as they were.  True when the file was read to its end (or to where it was
// cut short).
bool readDataFile(GraphSession& graph, const std::string& path,
                  const std::function<LoadReport(const std::string&)>& read);

// The file's first block into the Y memory (an Other file's X values into the X memory).
bool readIntoYMemory(GraphSession& graph, const std::string& path);

}  // namespace kv
