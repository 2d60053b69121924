#pragma once

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/shared_state.h"

// The parts of the colour dialogue, for colour_dialogue.cpp only.
namespace kv::colour_dialogue {

void askEga(pc::Machine& machine, SharedState& state, ProgramInput& input);
void askCga(pc::Machine& machine, SharedState& state, ProgramInput& input);
// One answer to the CGA colour question, upper-cased.
void applyCgaLetter(pc::Machine& machine, SharedState& state, char letter);

}  // namespace kv::colour_dialogue
