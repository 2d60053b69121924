#pragma once

#include <optional>
#include <string>

#include "graph/types/column_fills.h"
#include "graph/types/drawing_state.h"
#include "graph/types/line_rules.h"

namespace kv {

// What stands beside a title along a row: a box filled like the series' columns, or a short
// piece of its line.
struct LegendSample {
    std::optional<ColumnFill> box;
    LineLook line;

    static LegendSample boxOf(const ColumnFill& fill) { return {fill, {}}; }
    static LegendSample lineOf(const LineLook& line) { return {std::nullopt, line}; }
};

// The title of `memory` after its series: one under the other from the top of the graph, or
// along the row the user gave, each with its legend sample and 4 columns after the one
// before.  The title becomes the current title.  What stood in its place is blanked first, at
// least `blankWidth` characters of it.
void showSeriesTitle(GraphCanvas& canvas, int memory, const LegendSample& sample,
                     std::size_t blankWidth = 0);
// The mean line's entry: "Mean" with a piece of its line.
void showMeanEntry(GraphCanvas& canvas, const LineLook& line);

// A title as shown: cut to the screen's width less 12 columns.
std::string shownTitle(const std::string& title, int textColumns);

// The row of the next title when titles stand one under the other.
int stackedTitleRow(const GraphCanvas& canvas);

}  // namespace kv
