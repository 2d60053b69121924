/*
 * Passes the EGA colours in the shared state to the display and text writer, and paints a small
 * colour sample at the bottom left.
 */
#include "graph/colour/colour_drawing.h"

namespace kv {

void showEgaScreenColours(pc::Machine& machine, const SharedState& state) {
    const int foreground = colourNumber(state.egaForeground);
    machine.display.setEgaColours(foreground, colourNumber(state.egaBackground));
    machine.text.setColour(foreground);
}

void drawColourSample(pc::Machine& machine, const SharedState& state) {
    const double scale = state.verticalScale;
    // askEga turns a monochromeDisplay of 1 into 0, and with 0 the sample follows maxColour.
    const Single colour = state.monochromeDisplay == 1 ? state.hiResColour : state.maxColour;
    machine.graphics.filledBox(0, 193 * scale, 6, 198 * scale, colourNumber(colour));
}

}  // namespace kv
