/*
 * Answers small questions about the current request: which program called, how far the screen
 * reaches, whether Esc waits and which colour to draw in.
 */
#include "fontpr/session/fontpr_session.h"

namespace kv {

namespace {
bool fromDrawing(const SharedState& state) {
    return state.originCode == font_origin::kFromDraw ||
           state.originCode == font_origin::kFromDrawPlotter;
}
}  // namespace

std::string callerName(const SharedState& state) { return fromDrawing(state) ? "DRAW" : "GRAPH"; }

std::string callerProgram(const SharedState& state) {
    if (state.originCode == font_origin::kFromDraw) return "KVDRAW";
    if (state.originCode == font_origin::kFromDrawPlotter) return "KVDRAWPL";
    return "KVGRAPH";
}

int screenMaxX(const pc::Machine& machine) { return machine.display.width() - 1; }
int screenMaxY(const pc::Machine& machine) { return machine.display.height() - 1; }

bool escWaiting(pc::Machine& machine) {
    // The polled key is dropped when it is not Esc, so other keys typed during long work go no
    // further.
    const std::optional<pc::Key> key = machine.pollKey();
    return key && key->code == pc::kEsc;
}

}  // namespace kv

namespace kv {
int drawingColour(const SharedState& state) {
    // Adding 0.5 before the cut rounds a positive value, so 2.6 gives 3; a result of 0 or less is
    // returned as -1.
    const auto colour = static_cast<int>(state.maxColour + 0.5F);
    return colour > 0 ? colour : -1;
}
}  // namespace kv
