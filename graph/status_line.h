#pragma once

#include <string>

#include "graph/graph_session.h"

// The status row: the status line, and the "No data" message that stands there a moment.
namespace kv {

// The status line of information level 0: the data drive, the Y memory's point count, the
// data file, the data-type letter, the value-label and Y-label marks, the Y memory, the
// X-label mark, the X memory when the X values come from it, and the titles of memories 0-2.
std::string statusLineText(const GraphSession& graph);

// Shows the status line on the cleared status row, cut to one less than the text columns,
// and colours the row.
void showStatusLine(GraphSession& graph);

// "No data": the beep and prompt-table entry 35 on the status row until a key is pressed;
// then the status row is restored and the prompt line cleared.
void showNoData(GraphSession& graph);

// True when the Y memory holds points; otherwise shows No data, for the commands that need
// data.
bool haveData(GraphSession& graph);

}  // namespace kv
