#include "graph/graph_session.h"

#include <cmath>

namespace kv {

GraphSession::GraphSession(pc::Machine& machine, SharedState& state, ProgramHost& host)
    : machine(machine), state(state), host(host), menu(machine, state) {}

DataMemory& GraphSession::yMemory() {
    const auto number =
        static_cast<int>(std::lround(state.settingNumbers[number_setting::kYMemory]));
    return state.bank
        .memories[static_cast<std::size_t>(number >= 0 && number < kMemoryCount ? number : 0)];
}

}  // namespace kv
