/*
 * Lends the inside colour to the colour dialogue through a setting number, takes it back
 * afterwards, and redraws only if the drawing colour changed.
 */
#include "graph/frame/colour_command.h"

#include "graph/colour/colour_dialogue.h"
#include "graph/colour/colour_number.h"

namespace kv {

void alterColourCommand(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, GraphKind kind) {
    Single& inside = state.settingNumbers[number_setting::kFillColour];
    inside = static_cast<Single>(state.fillColour);
    // Kept for the comparison below, since the dialogue works on the state itself.
    const Single frameColour = state.drawingColour;
    alterColour(machine, state, input);
    state.fillColour = colourNumber(inside);
    if (state.drawingColour != frameColour) drawFrameAndGrid(machine, state, frame, kind);
}

}  // namespace kv
