#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/front_end.h"
#include "piebl/chart_program.h"
#include "piebl/plotter/plotter_setup.h"
#include "shared/program/program_host.h"
#include "suite/prompt_tables.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

inline constexpr std::string_view kPlotFile = "PLOT.KVG";

// The chart program started by the graphing program for a pie, on a scripted machine whose
// graphing program only notes that it was started again.
struct ChartFixture {
    explicit ChartFixture(pc::ScreenMode mode = pc::ScreenMode::kEga640) : m(mode) {
        SharedState& s = state();
        s.switchCode = switch_code::kNormal;
        s.pictureProgram = 1;
        s.chartMessages = chartMessageTexts();
        setPlotterDefaults(s);
        m.machine.files.setShippedFolder(KV_ASSETS);
    }

    SharedState& state() { return *m.state; }

    // Memory 0 holds `values`, labelled by `labels` when there are any.
    void memory(const std::vector<Single>& values, const std::vector<std::string>& labels = {}) {
        DataMemory& memory = state().bank.memories[0];
        for (std::size_t i = 0; i < values.size(); ++i) memory.values[i + 1] = values[i];
        memory.count = static_cast<Single>(values.size());
        memory.title = "Sales";
        state().pointCountWork = memory.count;
        for (std::size_t i = 0; i < labels.size(); ++i) state().bank.labels[i + 7] = labels[i];
    }

    void plotterOn() { switchPlotterOn(state(), kPlotFile); }

    void run(std::string_view keys) {
        m.frontEnd.typeScript(keys);
        ProgramRegistry registry;
        registry.add(std::string(kChartProgramName), runChartProgram);
        registry.add("KVGRAPH",
                     [this](pc::Machine&, SharedState&, ProgramHost&) { graphStarted = true; });
        ProgramHost host(registry);
        try {
            host.run(kChartProgramName, m.machine, state());
        } catch (const pc::RunEnded&) {
            // The script ended while the program waited.
        }
    }

    std::string plot() const { return m.folder.read(kPlotFile); }

    ScriptedMachine m;
    bool graphStarted = false;
};

inline int occurrences(std::string_view text, std::string_view part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

}  // namespace kv::test
