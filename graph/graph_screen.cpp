/*
 * Moves the display between graph and text use: it selects the mode, blanks or fills the prompt
 * and status rows, and keeps the picture while a dialogue covers it. There is one kept picture, so
 * a second save replaces the first, and a restore needs a save before it. While a macro plays, a
 * save leaves the prompt line alone and a status clear writes no blanks.
 */
#include "graph/graph_screen.h"

#include <span>
#include <string>

#include "graph/colour/colour_drawing.h"
#include "shared/input/program_input.h"
#include "shared/program/display_description.h"

namespace kv {

namespace {

constexpr int kPaletteBit = 0x20;

// A screen with a second display page keeps the graph there; the others keep a copy.
bool keptOnSecondPage(const pc::Display& display) { return display.geometry().pages > 1; }

}  // namespace

void selectNarrowMode(GraphSession& graph) {
    const SharedState& s = graph.state;
    pc::Display& display = graph.machine.display;
    display.setMode(pc::ScreenMode::kCga320);
    // The stored value's own palette bit is masked out, so `palette320` alone decides: 0x25 gives
    // 0x05 with palette 0 and 0x25 with palette 1.
    const int palette = s.palette320 == 1 ? kPaletteBit : 0;
    display.setColourSelect(
        static_cast<std::uint8_t>((s.colourSelect320 & ~kPaletteBit) | palette));
}

void setUpDisplay(GraphSession& graph) {
    SharedState& s = graph.state;
    pc::Display& display = graph.machine.display;
    // Tested before the EGA check, so a 320-pixel screen takes this path on either adapter and
    // `egaForeground` keeps its value.
    if (s.screenMaxX == 319) return selectNarrowMode(graph);
    display.setMode(screenModeOf(s));
    if (isEga(s)) {
        showEgaScreenColours(graph.machine, s);
    } else {
        display.setColourSelect(static_cast<std::uint8_t>(s.cgaColour640));
        s.egaForeground = 3;
    }
}

void clearPromptLine(GraphSession& graph) { showPromptLine(graph.machine, ""); }

void showOnPromptLine(GraphSession& graph, std::string_view text) {
    showPromptLine(graph.machine, text);
}

void clearStatusRow(GraphSession& graph) {
    pc::TextScreen& text = graph.machine.text;
    showKeyLine(graph, false);
    text.locate(pc::TextScreen::kRows, 1);
    // One blank fewer than the columns, 79 at 80 columns, so the row's last cell is not written.
    if (!graph.macroPlays()) {
        text.print(std::string(static_cast<std::size_t>(graph.state.textColumns - 1), ' '));
    }
    text.locate(pc::TextScreen::kRows, 1);
}

void restoreStatusRow(GraphSession& graph) {
    clearStatusRow(graph);
    // Must follow the clearing, which turns the key line off and would undo it.
    showKeyLine(graph, graph.state.infoLevel == 1);
}

void saveScreen(GraphSession& graph) {
    if (!graph.macroPlays()) clearPromptLine(graph);
    keepScreen(graph);
}

void keepScreen(GraphSession& graph) {
    pc::Display& display = graph.machine.display;
    if (keptOnSecondPage(display)) return display.copyPage(0, 1);
    graph.keptScreen.emplace(display);
}

void restoreScreen(GraphSession& graph) {
    pc::Display& display = graph.machine.display;
    graph.machine.text.clear();
    if (keptOnSecondPage(display)) return display.copyPage(1, 0);
    if (graph.keptScreen) graph.keptScreen->restore(display);
}

void aroundFullScreenEdit(GraphSession& graph, const std::function<void()>& edit) {
    Single& redrawn = graph.state.settingNumbers[number_setting::kEditorRedrew];
    saveScreen(graph);
    // Reset before the edit, or a 1 left by an earlier editor would keep the picture from coming
    // back.
    redrawn = 0;
    edit();
    if (redrawn != 1) restoreScreen(graph);
}

void showKeyLine(GraphSession& graph, bool on) {
    pc::TextScreen& text = graph.machine.text;
    if (on) {
        text.showKeyLine(graph.machine.keyboard.functionKeys());
    } else if (text.keyLineOn()) {
        text.hideKeyLine();
    }
}

void clearGraph(GraphSession& graph) {
    startNewGraph(graph.drawing);
    // This is the overload that draws on the machine, not a call to itself.
    clearGraph(graph.machine, graph.state, graph.frame, graphKindOf(graph));
}

void resetGraphState(GraphSession& graph) {
    startNewGraph(graph.drawing);
    // Only the flag falls; the layout held in `frame` stays, and nothing is drawn.
    graph.frame.setUp = false;
}

GraphKind graphKindOf(const GraphSession& graph) {
    // Data types -1 and -2 take their X values from the X memory.
    return {.randomX = graph.state.dataType < 0, .horizontalBars = false};
}

}  // namespace kv
