/*
 * Ties the machine, the shared block and the host into one session, and reads macro state and the
 * Y memory's number from the block at each call.
 */
#include "graph/graph_session.h"

#include <cmath>

#include "graph/graph_input.h"
#include "shared/macro/macro.h"

namespace kv {

GraphSession::GraphSession(pc::Machine& machine, SharedState& state, ProgramHost& host)
    : machine(machine),
      state(state),
      host(host),
      input(machine, state, graphInputScreen(*this)),
      frame(newGraphFrame(state)),
      dataFiles{machine.files} {}

bool GraphSession::macroPlays() const { return kv::macroPlays(state); }

bool GraphSession::recording() const { return macroRecording(state); }

int GraphSession::yMemoryNumber() const {
    // The setting is rounded, so 1.6 selects memory 2; a number out of range becomes 0, which lets
    // `yMemory` index without a check.
    const auto number =
        static_cast<int>(std::lround(state.settingNumbers[number_setting::kYMemory]));
    return number >= 0 && number < kMemoryCount ? number : 0;
}

DataMemory& GraphSession::yMemory() {
    return state.bank.memories[static_cast<std::size_t>(yMemoryNumber())];
}

}  // namespace kv
