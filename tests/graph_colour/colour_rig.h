#pragma once

#include "tests/graph_colour/scripted_answers.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// A machine on one screen with the colours a graph starts with, and scripted answers.
struct ColourRig {
    explicit ColourRig(pc::ScreenMode mode) : rig(mode), state(*rig.state), answers(rig.machine) {
        state.drawingColour = state.egaAdapter == 1 ? 15 : 1;
    }

    pc::Machine& machine() { return rig.machine; }
    std::uint8_t colourSelect() { return rig.machine.display.colourSelect().value; }

    ScriptedMachine rig;
    SharedState& state;
    ScriptedAnswers answers;
};

}  // namespace kv::test
