/*
 * Fills a small box at the screen's left edge, scaling its rows but not its columns to the screen
 * height.
 */
#include "graph/colour/colour_sample.h"

#include "graph/colour/colour_number.h"

namespace kv {

void drawColourSample(pc::Machine& machine, const SharedState& state) {
    const double scale = state.verticalScale;
    const Single colour = state.monochromeDisplay == 1 ? state.hiResColour : state.maxColour;
    machine.graphics.filledBox(0, 193 * scale, 6, 198 * scale, colourNumber(colour));
}

}  // namespace kv
