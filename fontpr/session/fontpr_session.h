#pragma once

#include <string>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/shared_state.h"

namespace kv {

// What every dialogue of the font and print program works with.
struct FontPrintSession {
    pc::Machine& machine;
    SharedState& state;
    ProgramInput& input;
};

// The `originCode` values of the callers that are not the graphing program.
namespace font_origin {
inline constexpr int kFromDraw = 1;
inline constexpr int kFromDrawPlotter = 11;
// What the program leaves in `originCode` when it hands back.
inline constexpr int kReturned = 8;
}  // namespace font_origin

// The program the request came from, as the prompts name it: "DRAW" or "GRAPH".
std::string callerName(const SharedState& state);
// Its program name: "KVDRAW", "KVDRAWPL" or "KVGRAPH".
std::string callerProgram(const SharedState& state);

// The highest x of the screen on show and its bottom line.
int screenMaxX(const pc::Machine& machine);
int screenMaxY(const pc::Machine& machine);

// True when the user has pressed Esc during a long piece of work: a key is taken if one waits.
bool escWaiting(pc::Machine& machine);

}  // namespace kv

namespace kv {
// The colour the program draws text and borders in: the drawing colour the caller left.
int drawingColour(const SharedState& state);
}  // namespace kv
