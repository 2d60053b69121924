/*
 * Keeps the plotter settings in the shared state: it sets their defaults, switches output on for a
 * given file, and asks the user for new ones. The set-up text is built from the other settings, so
 * it is made again after they change. runPlotterSetup hands over to the chart program whether the
 * questions were answered or abandoned.
 */
#include "piebl/plotter/plotter_setup.h"

#include <cmath>
#include <string>

#include "piebl/hpgl/plot_run.h"
#include "shared/input/program_input.h"

namespace kv {

namespace {

namespace ts = text_setting;

constexpr int kDefaultPens = 6;
constexpr int kMostPens = 8;

// A whole number typed after a prompt showing the current one; Enter keeps it, and a number
// outside low-high asks again.
int askWhole(ProgramInput& input, std::string_view prompt, int current, int low, int high) {
    // Enter returns the current number without a range check. A fraction such as 2.5 is asked
    // again, like a number out of range.
    for (;;) {
        const std::string answer =
            input.askLine(std::string(prompt) + " [" + std::to_string(current) + "]: ");
        if (answer.empty()) return current;
        const double value = valueOfText(answer);
        if (value >= low && value <= high && value == std::floor(value)) {
            return static_cast<int>(value);
        }
    }
}

void askSettings(ProgramInput& input, SharedState& s) {
    const std::string output = input.key({"[Plotter] Charts to the plotter too: ", "Yes No", 38, 43,
                                          s.plotter.output == 1 ? 38 : 42});
    // A key other than Y or N leaves the output setting as it is.
    const int on = keyOf(output) == 'Y' ? 1 : keyOf(output) == 'N' ? 0 : s.plotter.output;
    std::string file = s.settingTexts[ts::kPlotFileName];
    const std::string typed = input.askLine("[Plotter] Plot file [" + file + "]: ");
    if (!typed.empty()) file = upperCase(typed);
    const int pens =
        askWhole(input, "[Plotter] Pens in the carousel", s.plotter.penCount, 1, kMostPens);
    const int paper = askWhole(input, "[Plotter] Paper code", s.plotter.paperCode, 0, 127);
    const int rotation = askWhole(input, "[Plotter] Rotation, 0 or 90", s.plotter.rotation, 0, 90);
    // Stored after the last question: abandoning one leaves by an exception, and nothing has
    // changed by then.
    s.plotter.output = on;
    s.settingTexts[ts::kPlotFileName] = file;
    s.plotter.penCount = pens;
    s.plotter.paperCode = paper;
    // The question accepts whole numbers between 0 and 90; one such as 45 is stored as 0.
    s.plotter.rotation = rotation == 90 ? 90 : 0;
    // The plot file starts with the set-up texts, so a plotter fed the file alone is set up.
    s.settingTexts[ts::kPlotterInitialisation] = hpgl::initialisationText(s);
}

}  // namespace

void setPlotterDefaults(SharedState& state) {
    state.settingTexts[ts::kPlotFileName] = std::string(kDefaultPlotFile);
    state.settingTexts[ts::kPlotterKind] = "G";
    state.plotter.penCount = kDefaultPens;
    state.plotter.paperCode = 0;
    state.plotter.rotation = 0;
    state.plotter.currentPen = 1;
    // Has to come last, as the text is made from the state set above.
    state.settingTexts[ts::kPlotterInitialisation] = hpgl::initialisationText(state);
}

// Leaves the pens, the paper code and the set-up text as they are.
void switchPlotterOn(SharedState& state, std::string_view plotFile) {
    state.plotter.output = 1;
    state.settingTexts[ts::kPlotFileName] = std::string(plotFile);
}

void runPlotterSetup(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    // Done before the questions, so it holds even if they are abandoned.
    if (state.switchCode == switch_code::kFirstStart) state.switchCode = switch_code::kNormal;
    ProgramInput input(machine, state);
    try {
        askSettings(input, state);
    } catch (const CommandAbandoned&) {
        // Esc: the settings stay as they were.
    }
    showPromptLine(machine, "");
    state.subCommand.clear();
    host.chain("KVGRAPH");
}

}  // namespace kv
