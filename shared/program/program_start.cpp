/*
 * Uses the shared switch code to refuse a program that was started on its own.
 */
#include "shared/program/program_start.h"

namespace kv {

bool startedFromSuite(pc::Machine& machine, SharedState& state, std::string_view notFromSuite) {
    if (state.switchCode == switch_code::kBare) {
        machine.text.clear();
        machine.text.writeRow(1, notFromSuite);
        return false;
    }
    // Uses up the first-start code, so later checks find kNormal.
    if (state.switchCode == switch_code::kFirstStart) state.switchCode = switch_code::kNormal;
    return true;
}

}  // namespace kv
