/*
 * Passes the unfinished session to the builders of its input and error hooks, which may keep the
 * reference but must not use the session until construction ends.
 */
#include "draw/draw_session.h"

#include <cmath>

#include "draw/draw_errors.h"

namespace kv {

DrawSession::DrawSession(pc::Machine& machine, SharedState& state, ProgramHost& host)
    : machine(machine),
      state(state),
      host(host),
      input(machine, state, drawInputScreen(*this)),
      errors(machine, drawErrorReporting(*this)) {}

int DrawSession::colour() const { return static_cast<int>(std::lround(state.maxColour)); }

}  // namespace kv
