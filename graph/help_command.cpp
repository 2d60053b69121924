// The help command: the topics of the graphing program on the menu line, and its notes shown
// by the shared help viewer.
#include <string>

#include "graph/colour/colour_drawing.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "pc/input/key.h"
#include "shared/help/help_viewer.h"

namespace kv::graph_action {

namespace {

constexpr int kFirstTopicColumn = 8;
constexpr int kLastTopicColumn = 68;

// The notes of the main menu's groups share their letters; the Draw notes are the drawing
// program's introduction, which the drawing program shows too.
std::string stemOf(const std::string& key, bool plotterOffered) {
    if (key == "I" || key == "=") return "I";
    if (key == "D") return "DRI";
    if (key == "P") return plotterOffered ? "GP" : "P";
    return key;
}

HelpStyle graphHelpStyle(const SharedState& s) {
    HelpStyle style;
    style.headingColour = s.monochromeDisplay == 1 ? 15 : 11;
    style.pausePrompt = "Press SPACEBAR to continue, S to skip section, R to restart, Esc to exit:";
    style.headingPrompt = "D to display details, S to skip to next heading, R to restart or Esc:";
    style.endPrompt = "Press <Esc> for main menu or R to restart these help notes:";
    style.notFound = "Help file not found. Press <Ent>";
    return style;
}

// With the data on drive B: the notes are on the help disk there.  Esc leaves the command,
// so that a user without the disk is not held at the request.
void waitForHelpDisk(GraphSession& graph) {
    while (!findHelpFile(graph.machine, "B:", "I")) {
        beep(graph);
        showOnPromptLine(graph, graph.state.promptTexts[53]);
        if (graph.machine.readKey().code == pc::kEsc) throw CommandAbandoned{};
    }
    clearPromptLine(graph);
}

}  // namespace

void showHelp(GraphSession& graph) {
    SharedState& s = graph.state;
    const std::string drive = s.dataDrive == "B:" ? "B:" : "";
    if (!drive.empty()) waitForHelpDisk(graph);
    const bool plotterOffered = graph.lastHelpStem == "GP";
    MenuQuestion topics;
    topics.line1 = "[HELP] Introduction  Alter  Draw  File";
    topics.line2 = std::string("  Graph  Key  Memory  ") + (plotterOffered ? "Plotr" : "Print") +
                   "  Statistics";
    topics.firstColumn = kFirstTopicColumn;
    topics.lastColumn = kLastTopicColumn;
    const std::string stem = stemOf(graph.input.key(topics), plotterOffered);
    if (showHelpNotes(graph.machine, drive, stem, graphHelpStyle(s))) graph.lastHelpStem = stem;
    restoreStatusRow(graph);
    if (isEga(s)) showEgaScreenColours(graph.machine, s);
    restoreScreen(graph);
}

}  // namespace kv::graph_action
