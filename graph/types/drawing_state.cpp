/*
 * Resets the counters and point positions left by the last graph, while xScale and pointSpacing
 * stay as they are.
 */
#include "graph/types/drawing_state.h"

namespace kv {

void startNewGraph(GraphDrawing& drawing) {
    drawing.valueLabelCount = 0;
    drawing.seriesCounter = 0;
    drawing.titles.widthSum = 0;
    drawing.mayNarrow = true;
    drawing.barChart = false;
    drawing.points = {};
    drawing.columnAfterLast = 0;
}

}  // namespace kv
