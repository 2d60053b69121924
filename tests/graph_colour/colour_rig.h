#pragma once

#include "tests/support/scripted_input.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// A machine on one screen with the colours a graph starts with, and scripted answers.  An
// abandoned command (Esc, or the answers used up) makes `abandons` true.
struct ColourRig {
    explicit ColourRig(pc::ScreenMode mode)
        : rig(mode), state(*rig.state), answers(rig.machine, state) {
        state.drawingColour = state.egaAdapter == 1 ? 15 : 1;
    }

    pc::Machine& machine() { return rig.machine; }
    std::uint8_t colourSelect() { return rig.machine.display.colourSelect().value; }

    template <typename Command>
    static bool abandons(const Command& command) {
        try {
            command();
            return false;
        } catch (const CommandAbandoned&) {
            return true;
        }
    }

    ScriptedMachine rig;
    SharedState& state;
    ScriptedInput answers;
};

}  // namespace kv::test
