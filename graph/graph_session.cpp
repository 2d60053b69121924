#include "graph/graph_session.h"

#include <cmath>

#include "graph/prompt_question.h"

namespace kv {

GraphSession::GraphSession(pc::Machine& machine, SharedState& state, ProgramHost& host)
    : machine(machine),
      state(state),
      host(host),
      menu(machine, state, [&state](std::uint8_t letter) { return groupMenuHint(state, letter); }),
      frame(newGraphFrame(state)),
      dataFiles{machine.files} {}

int GraphSession::yMemoryNumber() const {
    const auto number =
        static_cast<int>(std::lround(state.settingNumbers[number_setting::kYMemory]));
    return number >= 0 && number < kMemoryCount ? number : 0;
}

DataMemory& GraphSession::yMemory() {
    return state.bank.memories[static_cast<std::size_t>(yMemoryNumber())];
}

}  // namespace kv
