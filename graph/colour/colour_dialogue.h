#pragma once

#include <cstdint>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/shared_state.h"

namespace kv {

// The colour dialogue of Alter C.  On EGA it chooses what to colour (series, frame, screen,
// text, the frame's inside or the column fill mode) and a colour for it; on a CGA-class
// adapter it sets the series colour and palette or steps the background.  The inside colour
// is answered into setting number 57: the caller puts `fillColour` there first and takes it
// back afterwards.
void alterColour(pc::Machine& machine, SharedState& state, ProgramInput& input);

// An Alt+letter typed at the main prompt on a CGA-class adapter: the letter answers the CGA
// colour question without it being asked, then the colour sample shows the result.  A scan
// code that is no Alt+letter changes nothing.
void applyCgaColourKey(pc::Machine& machine, SharedState& state, std::uint8_t scanCode);

// Alter M: colours for a monochrome monitor.
void setMonochrome(pc::Machine& machine, SharedState& state);

}  // namespace kv

// The parts of the dialogue, for its own sources only.
namespace kv::colour_dialogue {

void askEga(pc::Machine& machine, SharedState& state, ProgramInput& input);
void askCga(pc::Machine& machine, SharedState& state, ProgramInput& input);
// One answer to the CGA colour question, upper-cased.
void applyCgaLetter(pc::Machine& machine, SharedState& state, char letter);

}  // namespace kv::colour_dialogue
