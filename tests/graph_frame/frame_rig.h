#pragma once

#include <string>
#include <vector>

#include "graph/frame/graph_area.h"
#include "tests/graph_colour/colour_rig.h"
#include "tests/support/pixel_grid.h"

namespace kv::test {

// A machine on one screen with a new graph's frame and scripted answers.
struct FrameRig : ColourRig {
    explicit FrameRig(pc::ScreenMode mode) : ColourRig(mode), frame(newGraphFrame(state)) {}

    const pc::Display& display() { return rig.machine.display; }
    // The pixels of column `x` from row `y` down, one character a row.
    std::string columnAt(int x, int y, int height) {
        std::string column;
        for (int row = y; row < y + height; ++row) {
            column +=
                pc::testing::pixelChar(display().pixel(x, row), display().geometry().maxColour);
        }
        return column;
    }

    GraphFrame frame;
};

}  // namespace kv::test
