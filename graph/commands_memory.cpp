/*
 * Runs the memory commands: one key picks the command, and those that need a memory, a count or a
 * target ask for it before calling their action. Answers are handed on as typed, so apart from the
 * default of the exchange's first question, their meaning is settled in the actions. The flag for
 * changed memories is raised here, ahead of the command.
 */
#include <string>

#include "graph/function_commands.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/prompt_question.h"
#include "shared/data/memory_names.h"

namespace kv {

namespace {

// Where the exchange's answers stand: the first echoed after its question, the second
// question two columns on.
constexpr int kFirstEchoColumn = 29;
// The first question fills 28 columns, so its echo stands in 29, column 30 stays blank and the
// second question starts in 31.
constexpr int kSecondQuestionColumn = 31;
// "Transfer " takes 9 columns, a two-character number 2 and " to " 4, so the first choice stands
// in column 16.
constexpr int kTransferFirstChoice = 16;

// The prefix offers choices beyond the memories themselves, as "All or " does for zeroing.
std::string askMemory(GraphSession& graph, std::string_view prefix = {}) {
    return graph.input.key(memoryListQuestion(graph.state, prefix));
}

// Memory E: two memories, each one key; Enter at the first means memory 0.
void exchangeMenu(GraphSession& graph) {
    pc::TextScreen& text = graph.machine.text;
    std::string first = graph.input.askKey("[Memory Exchange]1st([0]-E):");
    // askKey gives Enter as "\r", which has to become "0" before it is echoed and passed on.
    if (first == "\r") first = "0";
    text.locate(1, kFirstEchoColumn);
    text.print(first);
    text.locate(1, kSecondQuestionColumn);
    text.print("2nd(0-E):");
    // The second key has no default here and goes to the exchange as it comes.
    graph_action::exchangeMemories(graph, first, graph.input.key());
}

void transferMenu(GraphSession& graph) {
    // The source is always the current Y memory; only the target is asked.
    const std::string from = signedText(static_cast<Single>(graph.yMemoryNumber()));
    const std::string target = graph.input.key(
        questionOf("Transfer " + from + " to 0 1 2 3 4 5 6 7 8 9 T E U", kTransferFirstChoice));
    graph_action::transferMemory(graph, target);
}

// Memory M: the Y memory's number of points.
void maximumMenu(GraphSession& graph) {
    // The present count is shown in the brackets, but an empty answer is passed on as empty, not
    // replaced by it.
    const std::string count = signedText(graph.yMemory().count);
    graph_action::setMemoryCount(
        graph, graph.input.askLine("[Memory " + std::string(memoryName(graph.yMemoryNumber())) +
                                   " Max] New value [" + count + "]:"));
}

// Memory C: the grid editor over the graph, which comes back unless the editor drew the
// screen anew itself.
void editCells(GraphSession& graph) {
    aroundFullScreenEdit(graph, [&] { graph_action::editMemories(graph); });
}

bool changesMemories(char key) {
    return std::string_view("ERIXYZM").find(key) != std::string_view::npos;
}

}  // namespace

void runMemoryGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    const char key = keyOf(
        graph.input.key(menuQuestion(s.promptTexts[10], s.promptTexts[11], graph_menu::kMemory)));
    // Raised on the key alone, before any further question, so it stays up whatever is answered
    // next.
    if (key != 0 && changesMemories(key)) graph.memoriesChanged = true;
    switch (key) {
        case 'A': graph_action::memoryArithmetic(graph); break;
        case 'B': clearGraph(graph); break;
        case 'C': editCells(graph); break;
        case 'L': loadDataCommand(graph); break;
        case 'N':
            // The new frame must be in the session before the redraw, which is given nothing but
            // the session.
            graph.frame = newGraphFrame(graph.state);
            redrawScreen(graph);
            break;
        case 'D': graph_action::placeDate(graph); break;
        case 'S': graph_action::memoryStatistics(graph, askMemory(graph)); break;
        case 'T': transferMenu(graph); break;
        case 'V':
            showOnPromptLine(graph, "[Value]");
            graph_action::valueAtPoint(graph);
            break;
        case 'E': exchangeMenu(graph); break;
        case 'R': graph_action::reverseMemory(graph, askMemory(graph)); break;
        case 'I': graph_action::invertMemory(graph, askMemory(graph)); break;
        case 'X': graph_action::chooseXMemory(graph, askMemory(graph)); break;
        case 'Y': graph_action::chooseYMemory(graph, askMemory(graph)); break;
        case 'Z': graph_action::zeroMemories(graph, askMemory(graph, "All or ")); break;
        case 'M': maximumMenu(graph); break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace kv
