// The heading, the X-axis title, the date and the Y-axis title, and the period change: the
// dialogues that place texts on the graph and change what the data's periods are.
#include <optional>
#include <string>

#include "graph/axis_texts.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/labels/placed_text.h"
#include "graph/memory_command.h"
#include "graph/prompt_question.h"
#include "graph/statistics/memory_statistics.h"
#include "graph/statistics/period_change.h"
#include "pc/devices/clock.h"
#include "pc/raster/coordinates.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/program/tones.h"

namespace kv::graph_action {

namespace {

namespace ns = number_setting;
namespace ts = text_setting;

// What the caller does after each of these dialogues: the type letter into its label slot
// and, unless only the date was placed, the heading into its setting text.
void afterTitleDialogue(GraphSession& graph, bool headingChanged = true) {
    SharedState& s = graph.state;
    s.bank.labels[label::kDataTypeLetter] = graph.settings.dataTypeLetter;
    if (headingChanged) s.settingTexts[ts::kHeading] = graph.settings.heading;
}

// The current text, then `prompt` (on the second row in 40 columns), and the new text typed;
// empty keeps the old one.
std::string askNewText(GraphSession& graph, const std::string& current, std::string_view prompt) {
    if (graph.state.textColumns == 40) {
        showOnPromptLine(graph, current);
        graph.machine.text.locate(2, 1);
        graph.machine.text.print(prompt);
    } else {
        showOnPromptLine(graph, current + std::string(prompt));
    }
    return graph.input.line();
}

// "Line number [row]:" and "Column number [C]:" after the dialogue's tag.  A column beyond
// the last six is asked again; Enter or C centres the text.
TextPlace askPlace(GraphSession& graph, std::string_view tag, int defaultRow) {
    const std::string tagText(tag);
    TextPlace place{defaultRow, std::nullopt};
    const std::string row = graph.input.askLine(tagText + " Line number [" +
                                                signedText(static_cast<Single>(defaultRow)) + "]:");
    if (!row.empty()) place.row = pc::toPixel(valueOfText(row));
    for (;;) {
        const std::string column = graph.input.askLine(tagText + " Column number [C]:");
        if (column.empty() || upperCase(column) == "C") return place;
        place.column = pc::toPixel(valueOfText(column));
        if (*place.column <= graph.state.textColumns - 5) return place;
    }
}

// The text placed: the mark of a heading waiting to be placed is cleared.
void placeText(GraphSession& graph, std::string_view text, TextPlace place) {
    printPlacedLines(graph.machine, graph.state, graph.frame.layout, text, place);
    graph.state.settingNumbers[ns::kHeadingToFontProgram] = 0;
}

// The period type a letter of the period change names.
std::optional<int> periodTypeOf(char letter) {
    switch (letter) {
        case 'M': return data_type::kMonthly;
        case 'Q': return data_type::kQuarterly;
        case 'H': return data_type::kHalfYearly;
        case 'Y': return data_type::kYearly;
        case 'S': return data_type::kSeries;
        case 'O': return data_type::kOther;
        default: return std::nullopt;
    }
}

// Series data in groups: the group size, then whether each group is their average.
void groupYMemory(GraphSession& graph) {
    const int size = wholePoints(static_cast<Single>(
        valueOfText(graph.input.askLine("[Period] Number of points per group:"))));
    if (size < 1 || size > kMostPointsPerGroup) {
        sound(graph.machine, tones::kRefusedAnswer);
        return;
    }
    const GroupForm form = graph.input.key(questionOf("[Period] Average or Total:")) == "A"
                               ? GroupForm::kAverage
                               : GroupForm::kTotal;
    changeYMemory(graph, [&](DataMemory& y) { return groupPoints(y, size, form); });
}

}  // namespace

void editHeading(GraphSession& graph) {
    const std::string answer = askNewText(graph, graph.settings.heading, " New heading:");
    if (!answer.empty()) graph.settings.heading = answer;
    afterTitleDialogue(graph);
}

void placeHeading(GraphSession& graph) {
    placeText(graph, graph.settings.heading,
              askPlace(graph, "[DH]", defaultHeadingRow(graph.frame.layout)));
    afterTitleDialogue(graph);
}

void editXAxisTitle(GraphSession& graph) {
    std::string& title = graph.state.bank.labels[label::kXAxisTitle];
    const std::string answer = askNewText(graph, title, " New X-axis title:");
    if (!answer.empty()) title = answer;
    GraphLayout& layout = graph.frame.layout;
    const TextPlace place = askPlace(graph, "[AX]", kDefaultXTitleRow);
    layout.xTitleRow = place.row;
    layout.xTitleColumn = place.column.value_or(0);
    blankBetweenFrameColumns(graph.machine, layout, place.row);
    placeText(graph, title, place);
    afterTitleDialogue(graph);
}

void placeDate(GraphSession& graph) {
    const SharedState& s = graph.state;
    const std::string date =
        statisticsDateText(pc::dateText(graph.machine.now()), s.settingTexts[ts::kDateStyle]);
    placeText(graph, date, askPlace(graph, "[MD]", defaultDateRow(graph.frame.layout)));
    afterTitleDialogue(graph, false);
}

void changePeriod(GraphSession& graph) {
    SharedState& s = graph.state;
    const std::string head = "[Period change] [" + std::string(dataTypeLetter(s.dataType)) + "] ";
    const bool halfYearly = s.dataType == data_type::kHalfYearly;
    const std::optional<int> type = periodTypeOf(keyOf(graph.input.key(questionOf(
        head + (halfYearly ? "H Y" : "M Q H Y S O"), static_cast<int>(head.size()) + 1))));
    if (!type) return afterTitleDialogue(graph);
    s.dataType = static_cast<Single>(*type);
    graph.settings.dataTypeLetter = dataTypeLetter(s.dataType);
    afterTitleDialogue(graph);
    if (*type == data_type::kOther) return;
    if (graph.input.askKey("Modify data? N or Y: ") != "Y") return;
    // A grouped or converted Y memory is shown anew, so the next graph sets the graph up
    // again; the old values stay behind as the undo copy.
    if (*type == data_type::kSeries) {
        groupYMemory(graph);
    } else {
        changeYMemory(graph, [&](DataMemory& y) {
            convertPeriods(y, *type);
            return true;
        });
    }
    s.pointCount = graph.yMemory().count;
}

void setYAxisTitle(GraphSession& graph, const std::string& title) {
    if (title.empty()) return;
    DataMemory& y = graph.yMemory();
    y.units = title;
    if (graph.frame.setUp) drawYAxisTitle(graph, y);
}

}  // namespace kv::graph_action
