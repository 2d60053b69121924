#pragma once

#include <string>
#include <vector>

#include "tests/piebl/chart_fixture.h"

namespace kv::test {

// The chart program asked for a block chart of memories 0 upward on a scale of 0-60 in steps
// of 10, as the graphing program prepares it.
struct BlockFixture : ChartFixture {
    explicit BlockFixture(pc::ScreenMode mode, int layers = 0, int memories = 1)
        : ChartFixture(mode) {
        SharedState& s = state();
        s.pictureProgram = 0;
        s.blockChart = layers > 0 ? layers + 1 : 1;
        s.blockMemories = memories;
        for (int j = 0; j <= 6; ++j) s.settingNumbers[static_cast<std::size_t>(j)] = 10.0F * j;
        s.settingNumbers[7] = 0;
        s.settingNumbers[8] = 60;
        s.settingNumbers[9] = 10;
        s.dataType = 12;
        s.firstPeriod = 1;
        s.firstYear = 90;
        s.currentUnits = "pounds";
    }

    void series(int memory, const std::vector<Single>& values, std::string title) {
        DataMemory& m = state().bank.memories[static_cast<std::size_t>(memory)];
        for (std::size_t i = 0; i < values.size(); ++i) m.values[i + 1] = values[i];
        m.count = static_cast<Single>(values.size());
        m.title = std::move(title);
        state().pointCount = m.count;
        state().pointCountWork = m.count;
    }
};

}  // namespace kv::test
