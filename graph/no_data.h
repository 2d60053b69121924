#pragma once

#include "graph/graph_session.h"

namespace kv {

// "No data": the beep and prompt-table entry 35 on the status row until a key is pressed;
// then the status row is restored and the prompt line cleared.
void showNoData(GraphSession& graph);

// True when the Y memory holds points; otherwise shows No data, for the commands that need
// data.
bool haveData(GraphSession& graph);

}  // namespace kv
