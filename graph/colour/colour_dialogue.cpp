#include "graph/colour/colour_dialogue.h"

#include "graph/colour/colour_drawing.h"
#include "pc/input/key.h"

namespace kv {

namespace {

// A series colour below 0 (a half-intensity black) would draw nothing visible; every colour
// operation ends by making it the brightest colour instead.
void keepSeriesColourVisible(SharedState& state) {
    if (state.maxColour < 0) state.maxColour = 3;
}

}  // namespace

void alterColour(pc::Machine& machine, SharedState& state, ProgramInput& input) {
    try {
        if (isEga(state)) {
            colour_dialogue::askEga(machine, state, input);
        } else {
            colour_dialogue::askCga(machine, state, input);
        }
    } catch (const CommandAbandoned&) {
        // Leaving the dialogue with Esc keeps the series colour visible too.
        keepSeriesColourVisible(state);
        throw;
    }
    keepSeriesColourVisible(state);
}

void applyCgaColourKey(pc::Machine& machine, SharedState& state, std::uint8_t scanCode) {
    const char letter = pc::scan::letterOfAlt(scanCode);
    if (letter == 0) return;
    colour_dialogue::applyCgaLetter(machine, state, letter);
    keepSeriesColourVisible(state);
    drawColourSample(machine, state);
}

void setMonochrome(pc::Machine& machine, SharedState& state) {
    state.monochromeDisplay = 1;
    if (isEga(state)) {
        state.maxColour = 15;
        state.drawingColour = 15;
        state.egaForeground = 15;
        state.hiResColour = 15;
        state.egaBackground = 0;
        showEgaScreenColours(machine, state);
    } else {
        state.maxColour = 3;
        state.palette320 = 1;
        state.colourSelect320 = 48;
    }
}

}  // namespace kv
