#pragma once

#include <vector>

#include "tests/graph/graph_rig.h"

namespace kv::test {

// A started graph whose Y memory (memory 0) holds the given monthly values from 1/90, for
// driving the editor through the program's own menus.
struct EditorGraph : StartedGraph {
    explicit EditorGraph(const std::vector<Single>& values = {}, Single dataType = 12) {
        state->dataType = dataType;
        DataMemory& m = y();
        m.dataType = dataType;
        m.values = {};
        for (std::size_t i = 0; i < values.size(); ++i) m.values[i + 1] = values[i];
        m.count = static_cast<Single>(values.size());
        state->pointCount = m.count;
        start();
    }

    DataMemory& y() { return state->bank.memories[0]; }
    DataMemory& memory(int m) { return state->bank.memories[static_cast<std::size_t>(m)]; }
    std::vector<Single> valuesOf(int m) {
        const DataMemory& memory = this->memory(m);
        return {memory.values.begin() + 1,
                memory.values.begin() + 1 + static_cast<std::ptrdiff_t>(memory.count)};
    }

    // Types the key script and runs the command loop until it is used up.
    void keys(std::string_view script) {
        frontEnd.typeScript(script);
        EXPECT_FALSE(runLoop());
    }

    // The refusals (the two-tone beep) and the limits (one 4000 Hz tone) sounded.
    int refusals() const { return count(FakeFrontEnd::Sounded{2000, 0.1}); }
    int limits() const {
        const std::vector<FakeFrontEnd::Sounded> tones = tonesSinceStart();
        int n = 0;
        for (std::size_t i = 0; i < tones.size(); ++i) {
            const bool beepStart =
                i + 1 < tones.size() && tones[i + 1] == FakeFrontEnd::Sounded{2000, 0.1};
            n += tones[i] == FakeFrontEnd::Sounded{4000, 0.1} && !beepStart;
        }
        return n;
    }
    int count(FakeFrontEnd::Sounded tone) const {
        int n = 0;
        for (const auto& t : tonesSinceStart()) n += t == tone;
        return n;
    }
};

}  // namespace kv::test
