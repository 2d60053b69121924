/*
 * Runs the Alter commands: one key picks the command, and some ask a further question before
 * handing the answer to a graph_action function that does the work. The information level is the
 * exception, set here directly in the shared state, where the command loop reads it on later
 * passes. A key that names no command at the group's menu discards the pending input, while one at
 * a further question handled here just ends the command.
 */
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/prompt_question.h"

namespace kv {

namespace {

// Both are indexes into promptTexts, so they have to stay in step with the order of that table.
constexpr int kInfoLevelPrompt = 45;
constexpr int kYAxisPrompt = 51;

// Alter K: the information level by its letter.  Menu hints start at once, with the
// highlight on the main prompt's first choice.
void chooseInformationLevel(GraphSession& graph) {
    SharedState& s = graph.state;
    // Any other key keeps the old level. The loop acts on the level at its next pass: 0 brings the
    // status line, 1 the key line once the main prompt is answered with something other than
    // Enter.
    switch (keyOf(graph.input.key(questionOf(s.promptTexts[kInfoLevelPrompt])))) {
        case 'S': s.infoLevel = 0; break;
        case 'F': s.infoLevel = 1; break;
        case 'B': s.infoLevel = 2; break;
        case 'M':
            s.infoLevel = 3;
            s.settingNumbers[number_setting::kHintPending] = 1;
            s.settingNumbers[number_setting::kHighlightColumn] = 3;
            break;
        default: break;
    }
}

void alterYAxis(GraphSession& graph) {
    switch (keyOf(graph.input.key(questionOf(graph.state.promptTexts[kYAxisPrompt])))) {
        case 'T': {
            const std::string memory = signedText(static_cast<Single>(graph.yMemoryNumber()));
            graph_action::setYAxisTitle(
                graph, graph.input.askLine("New Y-axis title mem." + memory + " <Ent>: "));
            break;
        }
        case 'L':
            // The answer is passed on whole; Graph Y reaches the same action with its own L or R.
            graph_action::setYLabelSide(graph,
                                        graph.input.key(questionOf("[Ylabels] Left or Right: ")));
            break;
        default: break;
    }
}

}  // namespace

// When the main prompt's A leads here, runOneCommand has already kept the screen, so an undo can
// find it as it was before the change.
void runAlterGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    const std::string key =
        graph.input.key(menuQuestion(s.promptTexts[2], s.promptTexts[3], graph_menu::kAlter));
    switch (keyOf(key)) {
        case 'C': graph_action::alterColour(graph); break;
        case 'B': graph_action::blankGraphArea(graph); break;
        case 'H': graph_action::editHeading(graph); break;
        case 'K': chooseInformationLevel(graph); break;
        case 'F': graph_action::alterFrame(graph); break;
        case 'M': graph_action::alterMonochrome(graph); break;
        case 'P': graph_action::pan(graph); break;
        case 'S': graph_action::alterScale(graph); break;
        case 'T':
            graph_action::seriesTitles(graph,
                                       graph.input.key(questionOf("[Alter] Location Title None:")));
            break;
        case 'Y': alterYAxis(graph); break;
        case 'X': graph_action::editXAxisTitle(graph); break;
        case 'Z': graph_action::zoom(graph); break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace kv
