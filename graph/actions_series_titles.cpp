// Alter T: where the series titles stand, a memory's title, or no titles.
#include <cmath>

#include "graph/graph_actions.h"
#include "graph/graph_canvas.h"
#include "graph/prompt_question.h"
#include "graph/types/series_drawing.h"
#include "shared/data/memory_names.h"

namespace kv::graph_action {

namespace {

// An empty answer or a lone carriage return gives nothing, so the callers can tell Enter from a
// typed number. The cast cuts a fraction off towards zero: "5.9" counts as 5.
std::optional<int> typedNumber(const std::string& answer) {
    if (answer.empty() || answer == "\r") return std::nullopt;
    return static_cast<int>(valueOfText(answer));
}

void titleLocation(GraphSession& graph) {
    TitlePlacement& titles = graph.drawing.titles;
    const SharedState& s = graph.state;
    const std::string where = graph.input.key(questionOf("[Title] Row or Column:"));
    // Only C leads to the column question; every other key, Enter included, goes on to the row.
    if (keyOf(where) == 'C') {
        const int defaultColumn = graph.frame.layout.leftFrameColumn + 9;
        const std::optional<int> column = typedNumber(
            graph.input.askLine("[Title] Col number (3-" + std::to_string(s.textColumns - 6) +
                                ") [" + std::to_string(defaultColumn) + "]:"));
        // With 80 text columns this takes 3 to 74. Enter or a number outside the range drops a
        // column set earlier.
        if (column && *column >= 3 && *column <= s.textColumns - 6) {
            titles.column = *column;
        } else {
            titles.column.reset();
        }
        return;
    }
    GraphCanvas canvas = canvasOf(graph);
    // A row set earlier is offered first; without one the canvas supplies the row.
    const int shownRow = titles.row.value_or(stackedTitleRow(canvas));
    const std::optional<int> row = typedNumber(
        graph.input.askLine("[Title] Row number (2-24) [" + std::to_string(shownRow) + "]:"));
    if (row && *row >= 2 && *row <= 24) {
        titles.row = *row;
    } else {
        titles.row.reset();
    }
}

// The new title of a memory, shown at once in the place of the next series title.
void newTitle(GraphSession& graph) {
    const std::optional<int> memory = askedMemory(graph.input.key(memoryListQuestion(graph.state)));
    if (!memory) return;
    const int columns = graph.state.textColumns;
    const std::string text =
        graph.input.askLine("New graph title Mem." + std::string(memoryName(*memory)) + " <Ent>: ");
    DataMemory& m = graph.state.bank.memories[static_cast<std::size_t>(*memory)];
    // Taken before the title is overwritten, because the drawing call below needs the length of
    // the old title as it was shown.
    const std::string old = shownTitle(m.title, columns);
    m.title = shownTitle(text, columns);
    // A memory with at most one point keeps its new title, but nothing is drawn for it.
    if (m.count <= 1) return;
    GraphCanvas canvas = canvasOf(graph);
    showSeriesTitle(canvas, *memory, LegendSample::lineOf(seriesLine(canvas)), old.size());
}

}  // namespace

void seriesTitles(GraphSession& graph, const std::string& choice) {
    switch (keyOf(choice)) {
        case 'N': {
            graph.drawing.titles.shown = false;
            // The Y memory's own title is overwritten as well, so showing the titles again later
            // does not bring it back.
            graph.yMemory().title = " ";
            break;
        }
        // A title or a place for the titles asked for shows them again after None.
        case 'T':
            // Set before the questions, so the titles count as shown even when no memory is
            // chosen.
            graph.drawing.titles.shown = true;
            newTitle(graph);
            break;
        default:
            graph.drawing.titles.shown = true;
            titleLocation(graph);
            break;
    }
}

}  // namespace kv::graph_action
