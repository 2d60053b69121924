#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graph/graph_canvas.h"
#include "graph/types/series_area.h"
#include "pc/text/glyphs.h"
#include "tests/graph/graph_rig.h"

namespace kv::test {

// A graph started from a returning block, on the default frame: top divisions 6, frame
// columns 4 and 80.
struct TitleRig : StartedGraph {
    explicit TitleRig(pc::ScreenMode mode = pc::ScreenMode::kEga640) : StartedGraph(mode) {}

    void start() {
        StartedGraph::start();
        graph.frame = newGraphFrame(*state);
    }
};

// A started graph whose Y memory is memory 0 of `dataType` from period `period` of 89,
// holding 1, 2, ... count.
struct PeriodRig : TitleRig {
    PeriodRig(int dataType, Single period, int count, pc::ScreenMode mode = pc::ScreenMode::kEga640)
        : TitleRig(mode) {
        SharedState& s = *state;
        s.dataType = static_cast<Single>(dataType);
        DataMemory& y = s.bank.memories[0];
        y.dataType = s.dataType;
        y.monthOrLowX = period;
        y.yearOrXStep = 89;
        y.count = static_cast<Single>(count);
        for (int i = 1; i <= count; ++i) {
            y.values[static_cast<std::size_t>(i)] = static_cast<Single>(i);
        }
        s.pointCount = y.count;
        // The start takes the Y memory's start from the block.
        s.firstPeriod = period;
        s.firstYear = y.yearOrXStep;
        start();
        takeAreaSpacing();
    }
    // The spacing the graph engine sets the area up with for these points and this frame.
    void takeAreaSpacing() { graph.drawing.pointSpacing = seriesPointSpacing(canvasOf(graph)); }
    const DataMemory& y() const { return state->bank.memories[0]; }
};

// The characters drawn from pixel (x, y) on, one 8-pixel cell each, read by matching the
// cell against the screen's printable characters; "?" for a cell that matches none.
inline std::string pixelTextAt(const pc::Machine& machine, int x, int y, int length) {
    const int height = machine.text.cellHeight();
    std::string text;
    for (int i = 0; i < length; ++i) {
        char found = '?';
        for (int code = ' '; code <= '~' && found == '?'; ++code) {
            const pc::CellRows rows =
                pc::glyphRows(static_cast<std::uint8_t>(code), height, std::nullopt);
            bool same = true;
            for (int r = 0; r < height && same; ++r) {
                for (int b = 0; b < 8 && same; ++b) {
                    const bool lit = (rows[static_cast<std::size_t>(r)] & (0x80 >> b)) != 0;
                    same = lit == (machine.display.pixel(x + 8 * i + b, y + r) != 0);
                }
            }
            if (same) found = static_cast<char>(code);
        }
        text += found;
    }
    return text;
}

}  // namespace kv::test
