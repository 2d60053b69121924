#include "graph/graph_program.h"

#include <cmath>

#include "graph/command_loop.h"
#include "graph/error_report.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/graph_session.h"
#include "graph/group_commands.h"
#include "graph/settings_copies.h"
#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace ts = text_setting;
namespace ns = number_setting;

constexpr Tone kStartClick{5000, 0.05};
constexpr int kMonthly = 12;

// A first start since the suite was begun: the settings of the last use come from the file.
void readSettings(GraphSession& graph) {
    SharedState& s = graph.state;
    const SettingsRead read = readSettingsFile(graph.machine.files, s);
    // A file from a run on another screen must not select that screen on this one.
    fitSettingsToDisplay(s);
    s.settingNumbers[ns::kTextColumns] = static_cast<Single>(s.textColumns);
    if (s.originCode == origin_code::kRunStartMacro) {
        s.settingTexts[ts::kLastMacroName] = read.macroName;
    }
    // A run that quit while a macro played left the flag in the file, but no macro text
    // survives a run: playing that would end at once and set a stale information level.
    s.macroPlaying = 0;
    s.settingTexts[ts::kDataFileName] = s.dataFileName;
    s.settingNumbers[ns::kGridType] = 1;
    if (s.monochromeDisplay == 1) s.maxColour = isEga(s) ? 15 : 3;
    graph.firstStart = true;
    // The file's X-axis title place replaces the copy taken before it was read.
    takeWorkingCopies(graph);
}

// The start from the moment the error handler is in place.
void startWithHandler(GraphSession& graph) {
    SharedState& s = graph.state;
    pc::Machine& machine = graph.machine;
    if (s.switchCode == switch_code::kFirstStart) readSettings(graph);
    setUpDisplay(graph);

    graph.bannerPrefix = s.promptTexts[30];
    graph.macroLineEnd = "\r\n";
    sound(machine, kStartClick);
    graph.settings.dataTypeLetter = s.settingTexts[ts::kDataTypeLetter];

    graph.cellHeight = 8 * s.verticalScale + 0.02;
    showKeyLine(graph, s.infoLevel == 1 && s.originCode == origin_code::kRunStartMacro);

    machine.keyboard.discard();
    keepScreen(graph);

    if (s.blockChart == 0) {
        graph.settings.xLabelPosition =
            static_cast<int>(std::lround(s.settingNumbers[ns::kXLabelPosition]));
        graph.settings.yLabels = static_cast<int>(std::lround(s.settingNumbers[ns::kYLabelsShown]));
    }
    restoreGraphSettings(graph);
    s.pictureProgram = 0;

    if (graph.firstStart) {
        s.dataType = kMonthly;
        GraphLayout& layout = graph.frame.layout;
        layout.rightPixel = static_cast<int>(std::lround(s.screenMaxX)) - 8;
        layout.rightFrameColumn = s.textColumns - 1;
        clearGraph(graph);
    }
    graph.settings.heading = s.settingTexts[ts::kHeading];

    // Another program may have changed the data (the import and chart programs do).
    DataMemory& y = graph.yMemory();
    y.monthOrLowX = s.firstPeriod;
    y.yearOrXStep = s.firstYear;
    y.dataType = s.dataType;
    y.count = s.pointCount;

    if (s.mouseInUse == 1) startMouse(graph);
    finishStart(graph);
}

}  // namespace

void finishStart(GraphSession& graph) {
    SharedState& s = graph.state;
    s.switchCode = switch_code::kNormal;
    graph.pendingAnswer.clear();
    graph.settings.yLabels = 1;
    graph.frame.layout.gridStyle = kDottedGridStyle;
    graph.columnType = ColumnType::kNormal;

    if (s.blockChart == 0) resetGraphState(graph);
    // The macro player keeps the user's information level before it plays at level 2, so
    // that the level comes back when the macro ends.
    if (s.originCode == origin_code::kRunStartMacro) {
        graph.macroToStart = s.settingTexts[ts::kLastMacroName];
    }
    if (s.blockChart > 0) {
        s.blockChart = 0;
        setLeftFrameColumn(graph.frame.layout, graph.settings.savedLeftFrameColumn);
        s.blockMemories = 5;
    }
    if (s.macroPlaying == 1 && s.originCode == origin_code::kReturnWhileMacroPlays) {
        graph.macroToStart = s.settingTexts[ts::kLastMacroName];
    }
    s.originCode = origin_code::kFromGraph;
}

bool startGraph(GraphSession& graph) {
    graph.saveMemories = saveDataCommand;
    graph.keptScreen.reset();
    graph.versionText = "V2.9  8-March-1990";
    takeWorkingCopies(graph);
    if (graph.state.switchCode == switch_code::kBare) {
        graph.machine.text.clear();
        return false;
    }
    try {
        startWithHandler(graph);
    } catch (const pc::DosError& error) {
        reportError(graph, error);
    }
    return true;
}

void runGraphProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    GraphSession graph(machine, state, host);
    if (startGraph(graph)) runCommandLoop(graph);
}

}  // namespace kv
