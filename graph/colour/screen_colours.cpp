#include "graph/colour/screen_colours.h"

#include "graph/colour/colour_number.h"

namespace kv {

void showEgaScreenColours(pc::Machine& machine, const SharedState& state) {
    const int foreground = colourNumber(state.egaForeground);
    machine.display.setEgaColours(foreground, colourNumber(state.egaBackground));
    machine.text.setColour(foreground);
}

}  // namespace kv
