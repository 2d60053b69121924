/*
 * Asks which kind of line graph is wanted and passes the choice to the drawing actions. Area,
 * zero, pattern and thickness ask further questions first, and their answers go either straight to
 * an action or into the session's drawing settings. Settings are stored before the draw call,
 * which gets the session and not the pattern or thickness itself.
 */
#include <string>

#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/prompt_question.h"

namespace kv {

namespace {

// Arealine starts in column 8 and Zero in column 58 when the two menu texts are joined, counted
// from 1; rewording the menu moves them.
constexpr ChoiceColumns kLineMenu{8, 58};

std::string askLinePattern(GraphSession& graph) {
    return graph.input.key(questionOf("[Line Pattern] 0 1 2 3 4"));
}

// "[GLArea]": memories drawn as layers from the Y memory up, with or without colour between.
void layeredAreaMenu(GraphSession& graph) {
    const std::string layers = graph.input.askLine("[GLArea] No of layers ([1]-9): ");
    // Only N turns the fill off; any other answer, Enter included, gives colour.
    const bool colourFill = graph.input.key(questionOf("[GLArea] Colour or No fill.")) != "N";
    graph_action::layeredArea(graph, layers, colourFill);
}

// "[Line Thickness]", the highlight on the thickness in use.  An empty answer leaves the menu
// without drawing.
void thicknessMenu(GraphSession& graph) {
    const std::string head = "[Line Thickness] ";
    MenuQuestion question =
        questionOf(head + "0 1 2 3 4 5 6 7 8 9", static_cast<int>(head.size()) + 1);
    // The digits stand two columns apart, so thickness 3 puts the highlight 6 columns right of the
    // 0.
    question.startColumn = question.firstColumn + 2 * graph.drawing.lineThickness;
    const std::string answer = graph.input.key(question);
    if (answer.empty()) return;
    // A key that is not a digit keeps the thickness in use, and the graph is still drawn.
    if (answer[0] >= '0' && answer[0] <= '9') graph.drawing.lineThickness = answer[0] - '0';
    graph_action::lineGraph(graph);
}

}  // namespace

void runLineMenu(GraphSession& graph) {
    const std::string key = graph.input.key(menuQuestion("[Line] Arealine Base Line Mean Pattern",
                                                         " Thick Xline Yline Zero", kLineMenu));
    switch (keyOf(key)) {
        case 'M': graph_action::meanLine(graph); break;
        case 'A': layeredAreaMenu(graph); break;
        case 'B': graph_action::baseLine(graph); break;
        case 'Z': {
            // Only O omits the zeros; any other answer joins them. This is asked before the
            // pattern.
            const bool omit = graph.input.key(questionOf("[Line Zero] Join or Omit: ")) == "O";
            graph_action::setLinePattern(graph, askLinePattern(graph));
            graph_action::lineWithZeros(graph, omit);
            break;
        }
        case 'X':
        case 'Y': drawReferenceLine(graph, keyOf(key)); break;
        case 'P':
            graph_action::setLinePattern(graph, askLinePattern(graph));
            graph_action::lineGraph(graph);
            break;
        case 'T': thicknessMenu(graph); break;
        default: graph_action::lineGraph(graph); break;
    }
}

}  // namespace kv
