#pragma once

#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "piebl/hpgl/plot_run.h"
#include "shared/input/program_input.h"
#include "shared/patterns/fill_patterns.h"
#include "shared/shared_state.h"

namespace kv {

// What every step of the chart program works with.
struct ChartSession {
    pc::Machine& machine;
    SharedState& state;
    ProgramInput& input;
    hpgl::PlotRun& plot;
    FillPatterns patterns;

    std::string message(int number) const;
    // No prompt is shown while a macro answers.
    bool showing() const { return state.macroPlaying != 1; }
    void show(int row, int column, std::string_view text) const;
    // The prompt at a place, then one key (upper case, Enter "\r"), or a typed line.
    std::string keyAt(int row, int column, std::string_view prompt);
    std::string lineAt(int row, int column, std::string_view prompt);
    // The signal of an answer that is not taken.
    void beep() const;
};

}  // namespace kv
