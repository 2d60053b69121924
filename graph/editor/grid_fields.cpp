/*
 * Turns typing into changes of the field under the bar: a number in a data cell, a text, count or
 * letter in a header row, or a point's label. The three editing methods read their line through
 * enterLine, with currentField supplying the old text for the edit line, and store something only
 * once a line comes back, so Esc leaves the data as it was. Where a change affects how many points
 * the graph has, they also pass the count to pointsOfGraph.
 */
#include <cfloat>
#include <cmath>

#include "graph/analysis/memory_operations.h"
#include "graph/editor/cell_edits.h"
#include "graph/editor/grid.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv::editor {

namespace {

// These are bar rows as EditorState counts them, 2 to 6; the screen shows each one row lower.
enum HeaderRow { kHeadingRow = 2, kCountRow, kTitleRow, kUnitsRow, kSelectionRow };

// A typed value the memories can hold: one number and nothing else, within single precision.
std::optional<Single> typedValue(const std::string& text) {
    const std::optional<double> value = exactNumber(text);
    // The range is tested while the number is still a double, since converting one beyond FLT_MAX
    // to Single is undefined.
    if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<Single>(*value);
}

}  // namespace

std::string Grid::currentField() const {
    const SharedState& s = link_.state;
    if (editor_.inLabels()) {
        if (editor_.point() > kLabelledPoints) return {};
        return s.bank
            .labels[static_cast<std::size_t>(editor_.point() + label::kFirstPointLabel - 1)];
    }
    const DataMemory& m = s.bank.memories[static_cast<std::size_t>(editor_.memory())];
    switch (editor_.row) {
        case kHeadingRow: return link_.heading;
        case kCountRow: return numberText(m.count);
        case kTitleRow: return m.title;
        case kUnitsRow: return m.units;
        case kSelectionRow: return {};
        default: break;
    }
    // Past the memory's count the field reads as empty, whatever the array still holds there.
    if (editor_.point() > pointsOf(m)) return {};
    return signedText(m.values[static_cast<std::size_t>(editor_.point())]);
}

void Grid::newValue(char first) {
    const std::optional<std::string> line = enterLine("New value>", currentField(), {first});
    if (!line) return;
    const std::optional<Single> value = typedValue(*line);
    // A value that is not a number is refused: the cell keeps what it held.
    if (!value) return refuse();
    SharedState& s = link_.state;
    const int point = editor_.point();
    DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    if (storeValue(current(), point, *value)) pointsOfGraph(static_cast<Single>(point));
    if (s.dataType == data_type::kOther) y.dataType = data_type::kOther;
    // Fixed X values: the X memory follows the points typed, from the lowest X by the step.
    if (s.dataType == data_type::kOtherFixed) {
        DataMemory& x = memoryNamedBy(s, number_setting::kXMemory);
        // With a lowest X of 10 and a step of 5, a value typed at point 3 stores 10 + 2 * 5 = 20
        // as its X.
        storeValue(x, point,
                   start_.firstPeriod + static_cast<Single>(point - 1) * start_.firstYear);
    }
    // The format follows the Y memory even when another one was edited; in create mode the
    // decimals stay as they were set.
    if (!editor_.createMode) editor_.decimals = automaticDecimals(y);
    down();
}

void Grid::editHeader(char first) {
    SharedState& s = link_.state;
    const bool xyz = s.dataType == data_type::kOther;
    const std::string prompt = editor_.row == kSelectionRow ? (xyz ? "Set XYZ>" : "Set Y>") : ">";
    const std::optional<std::string> line = enterLine(prompt, currentField(), {first});
    if (!line) return;
    DataMemory& m = current();
    switch (editor_.row) {
        case kHeadingRow: link_.heading = *line; return;
        case kTitleRow:
            m.title = *line;
            if (xyz && editor_.memory() == memoryNumberIn(s, number_setting::kXMemory)) {
                s.bank.labels[label::kXAxisTitle] = *line;
            }
            return;
        case kUnitsRow: m.units = *line; return;
        default: break;
    }
    if (editor_.row == kCountRow) {
        const std::optional<Single> count = typedValue(*line);
        // 12.7 becomes 12, -3 becomes 0 and 5000 becomes 1024. Only the count changes here, not
        // the values.
        if (!count) return refuse();
        // A memory holds 1024 points at most; a larger count typed is held to that.
        m.count = std::clamp(std::floor(*count), Single{0}, static_cast<Single>(kMaxPoints));
        if (editor_.memory() == 0) pointsOfGraph(m.count);
        return;
    }
    // c_str() yields a terminating zero for an empty line, so that line matches no letter and is
    // refused below.
    const char letter = upperCase(line->substr(0, 1)).c_str()[0];
    int setting = 0;
    if (letter == 'Y') setting = number_setting::kYMemory;
    if (xyz && letter == 'X') setting = number_setting::kXMemory;
    if (xyz && letter == 'Z') setting = number_setting::kZMemory;
    if (setting == 0) return refuse();
    // The whole memory number is kept: column 2 on the second memory page stores 8.
    s.settingNumbers[static_cast<std::size_t>(setting)] = static_cast<Single>(editor_.memory());
    pointsOfGraph(m.count);
}

void Grid::editLabel(char first) {
    const int point = editor_.point();
    if (point > kLabelledPoints) return refuse();
    const std::optional<std::string> line = enterLine(">", currentField(), {first});
    // Esc leaves the label column, as "/" does.
    if (!line) return toggleLabels();
    labelOfPoint(link_.state.bank, point) = *line;
    down();
}

}  // namespace kv::editor
