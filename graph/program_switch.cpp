/*
 * Hands control from the graphing program to another program, or ends the run. A switch describes
 * its target in a Switch row, calls beginSwitch to store the settings and remember the old request
 * fields, sets its own request in the shared state, and calls start to show the banner and chain.
 * The order matters, because the undo values must be taken before the request is written. When the
 * program file is not found, start puts those values back and reports it. quitSequence chains
 * nothing: it asks, writes the settings file and tells its caller whether to end.
 */
#include "graph/program_switch.h"

#include <cmath>

#include "graph/error_report.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/settings_copies.h"
#include "pc/core/dos_error.h"
#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"

namespace kv {

namespace {

namespace ts = text_setting;

int rounded(Single value) { return static_cast<int>(std::lround(value)); }

// How a row of the switch table starts its program.
struct Switch {
    // Handed to the host's chain as it stands, and also used as the name in the default report.
    std::string program;
    std::string banner;    // literal after the banner prefix; empty shows nothing
    bool prefixed = true;  // preceded by the banner prefix (prompt text 30)
    // When false, the banner is left out while macroPlaying is 1.
    bool shownWhileMacroPlays = true;
    // When true, beginSwitch turns the key line off before the banner is shown.
    bool stopsKeyLine = false;
    std::string missingReport;  // empty: the program's name + " program not found. Press <Ent>"
};

// The fields a failed start must not leave behind: with them the next start of another
// program would print the screen, or the Draw command would keep asking for the chart program.
struct Undo {
    int switchCode;
    int pictureProgram;
    int blockChart;
};

// Call this before setting any request field: start can only restore what the state held on entry
// here. prepareSwitch also clears the prompt line, so the banner printed later starts on an empty
// row.
Undo beginSwitch(GraphSession& graph, const Switch& row) {
    const SharedState& s = graph.state;
    const Undo undo{s.switchCode, s.pictureProgram, s.blockChart};
    saveSettings(graph);
    prepareSwitch(graph);
    if (row.stopsKeyLine) showKeyLine(graph, false);
    return undo;
}

// Control comes back from here normally only after chain fails with file-not-found and the report
// has been shown. Any other DOS error is thrown on to the caller.
void start(GraphSession& graph, const Switch& row, const Undo& undo) {
    SharedState& s = graph.state;
    const bool shown = row.shownWhileMacroPlays || s.macroPlaying != 1;
    if (!row.banner.empty() && shown) {
        graph.machine.text.locate(1, 1);
        graph.machine.text.print((row.prefixed ? graph.bannerPrefix : "") + row.banner);
    }
    try {
        graph.host.chain(row.program);
    } catch (const pc::DosError& error) {
        if (error.number() != pc::err::kFileNotFound) throw;
        // The three fields are restored before the report, so the session already has its old
        // request state while the message is on show.
        s.switchCode = undo.switchCode;
        s.pictureProgram = undo.pictureProgram;
        s.blockChart = undo.blockChart;
        clearPromptLine(graph);
        showErrorReport(graph, row.missingReport.empty() ? programNotFoundMessage(row.program)
                                                         : row.missingReport);
    }
}

// Text and heading requests go to the same program with the same sub-command. They differ only in
// the heading text, which is copied for a heading and otherwise left as it was.
void switchForFont(GraphSession& graph, bool heading) {
    const Switch row{"KVFONTPR", " [Text] Loading FONTS module", false, false, true, {}};
    const Undo undo = beginSwitch(graph, row);
    SharedState& s = graph.state;
    s.switchCode = switch_code::kNormal;
    s.subCommand = "F";
    if (heading) s.settingTexts[ts::kFontHeading] = graph.settings.heading;
    start(graph, row, undo);
}

// Rename, kill and import share this path; the sub-command alone tells the started program which
// one is wanted.
void switchForFileProgram(GraphSession& graph, std::string subCommand, std::string banner) {
    const Switch row{"KVFILE", std::move(banner), true, true, false, {}};
    const Undo undo = beginSwitch(graph, row);
    graph.state.subCommand = std::move(subCommand);
    graph.state.originCode = origin_code::kFromGraph;
    start(graph, row, undo);
}

void switchForTextEditor(GraphSession& graph, std::string subCommand, std::string_view extension,
                         std::string banner) {
    const Switch row{"KVTEXTED", std::move(banner), true, true, false, {}};
    const Undo undo = beginSwitch(graph, row);
    graph.state.subCommand = std::move(subCommand);
    graph.state.settingTexts[ts::kEditorExtension] = std::string(extension);
    start(graph, row, undo);
}

// The prompt is drawn here and the question passed on is empty, so input.key serves only to fetch
// the answer.
std::string askOnPromptLine(GraphSession& graph, std::string_view prompt) {
    showOnPromptLine(graph, prompt);
    return graph.input.key(MenuQuestion{});
}

}  // namespace

void prepareSwitch(GraphSession& graph) {
    SharedState& s = graph.state;
    clearPromptLine(graph);
    const DataMemory& y = graph.yMemory();
    s.currentTitle = y.title;
    s.currentUnits = y.units;
    // The next start copies these back into the Y memory, so they must be the Y memory's now.
    s.pointCount = y.count;
    s.pointCountWork = y.count;
    // The pair means month and year for a time series, but lowest X and X step for Series data, so
    // both values have to travel together.
    s.firstPeriod = y.monthOrLowX;
    s.firstYear = y.yearOrXStep;
    s.settingNumbers[number_setting::kXLabelPosition] =
        static_cast<Single>(graph.settings.xLabelPosition);
    s.settingNumbers[number_setting::kYLabelsShown] = static_cast<Single>(graph.settings.yLabels);
}

void switchForDraw(GraphSession& graph) {
    // A pictureProgram other than 0 sends Draw to the chart program. switchForPieChart sets it to
    // 1, so Draw goes to KVPIEBL from then on unless the field is reset.
    const bool chart = graph.state.pictureProgram != 0;
    const Switch row{chart ? "KVPIEBL" : "KVDRAW", " [DRAW] ", true, true, false, {}};
    const Undo undo = beginSwitch(graph, row);
    // Only KVDRAW is given a drawing colour here; for the chart program the field keeps its value.
    if (!chart) graph.state.drawColour = rounded(graph.state.maxColour);
    start(graph, row, undo);
}

void switchForPieChart(GraphSession& graph) {
    const Switch row{"KVPIEBL", " [Graph Piechart] ", true, false, false, {}};
    const Undo undo = beginSwitch(graph, row);
    // Set after beginSwitch, so a failed start brings back the earlier value and Draw does not go
    // on choosing the chart program.
    graph.state.pictureProgram = 1;
    start(graph, row, undo);
}

void switchForBlockChart(GraphSession& graph, int memories, int stackedLayers) {
    const Switch row{"KVPIEBL", {}, true, true, false, {}};
    const Undo undo = beginSwitch(graph, row);
    SharedState& s = graph.state;
    const DataMemory& y = graph.yMemory();
    // Both counts are raised to at least 1: memories 0 with 3 stacked layers gives blockMemories 1
    // and blockChart 3, while 0 layers gives blockChart 1. blockChart is therefore nonzero
    // whenever this request is made.
    s.blockMemories = memories < 1 ? 1 : memories;
    s.blockChart = stackedLayers > 0 ? stackedLayers : 1;
    s.firstPeriod = y.monthOrLowX;
    s.firstYear = y.yearOrXStep;
    start(graph, row, undo);
}

void switchForPlotter(GraphSession& graph) {
    // The last field replaces the default report, which would name KVPLOT.
    const Switch row{"KVPLOT", " [GRAPH Plotter driver] ",
                     true,     true,
                     false,    "Plotter Driver not found. Press <Ent>"};
    const Undo undo = beginSwitch(graph, row);
    graph.state.subCommand = "SETUP";
    start(graph, row, undo);
}

void switchForScreenPrint(GraphSession& graph) {
    const Switch row{"KVFONTPR", "[Print] ", true, false, true, {}};
    const Undo undo = beginSwitch(graph, row);
    SharedState& s = graph.state;
    // If KVFONTPR is not found, start must undo this code, or a later switch would still carry the
    // print request.
    s.switchCode = switch_code::kScreenPrint;
    s.printRequest = "E";
    s.drawColour = rounded(s.maxColour);
    s.subCommand = "P";
    s.printScreenMaxX = rounded(s.screenMaxX);
    start(graph, row, undo);
}

void switchForFontText(GraphSession& graph) { switchForFont(graph, false); }
void switchForFontHeading(GraphSession& graph) { switchForFont(graph, true); }

void switchForRename(GraphSession& graph) { switchForFileProgram(graph, "F", " [Rename] "); }
void switchForKill(GraphSession& graph) { switchForFileProgram(graph, "K", " [Kill] "); }
void switchForImport(GraphSession& graph, char letter) {
    switchForFileProgram(graph, std::string(1, letter), "[File Input] ");
}

void switchForCreate(GraphSession& graph, std::string_view extension) {
    switchForTextEditor(graph, "C", extension, "[File Create] ");
}
void switchForEdit(GraphSession& graph, std::string_view extension) {
    switchForTextEditor(graph, "E", extension, "[Macro/Text Edit] ");
}

bool quitSequence(GraphSession& graph) {
    if (askOnPromptLine(graph, "[QUIT] Enter Y to confirm:") != "Y") {
        clearPromptLine(graph);
        return false;
    }
    // The save question is asked only when memories have changed. Every answer except "N" saves,
    // provided a saveMemories callback is set.
    if (graph.memoriesChanged && askOnPromptLine(graph, "Save memory to disk? N or Y:") != "N" &&
        graph.saveMemories) {
        graph.saveMemories(graph);
    }
    SharedState& s = graph.state;
    graph.machine.text.clear();
    graph.machine.display.setMode(screenModeOf(s));
    // Set before the write, which is given the whole state; the handler below returns it to
    // kNormal if the write fails.
    s.switchCode = switch_code::kBare;
    try {
        writeSettingsFile(graph.machine.files, s);
    } catch (const pc::DosError&) {
        s.switchCode = switch_code::kNormal;
        throw;
    }
    return true;
}

}  // namespace kv
