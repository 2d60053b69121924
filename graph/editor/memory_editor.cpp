#include "graph/editor/memory_editor.h"

#include "graph/editor/dialogue.h"
#include "graph/editor/display_format.h"
#include "graph/editor/grid.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"
#include "shared/data/undo_memory.h"

namespace kv::editor {

namespace {

// While the grid runs the graph stands unpanned at no start; what it stood at comes back
// when the grid ends.
GraphStart enterGrid(SharedState& s, EditorState& editor) {
    const GraphStart start{s.panOffset, s.firstPeriod, s.firstYear, s.bank.info};
    s.panOffset = 0;
    s.firstPeriod = 0;
    s.firstYear = 0;
    editor.row = kFirstDataRow;
    editor.column = 0;
    editor.memoryPage = 0;
    editor.page = 1;
    editor.preserve = false;
    if (!editor.createMode) {
        editor.decimals = automaticDecimals(memoryNamedBy(s, number_setting::kYMemory));
    }
    return start;
}

void leaveGrid(SharedState& s, EditorState& editor, const GraphStart& start) {
    s.panOffset = start.pan;
    s.firstPeriod = start.firstPeriod;
    s.firstYear = start.firstYear;
    s.bank.info = start.info;
    // The graph's first period is the Y memory's start moved on by the pan; the start is
    // that period taken back by the pan, so a panned graph leaves the start where it was.
    DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    y.monthOrLowX = start.firstPeriod;
    y.yearOrXStep = start.firstYear;
    moveStart(y, s.dataType, -wholePoints(start.pan), OtherStart::kMoves);
    // Fixed X values are in the X memory now, as other X values are.
    if (s.dataType == data_type::kOtherFixed) s.dataType = data_type::kOther;
    s.bank.memories[0].dataType = s.dataType;
    y.dataType = s.dataType;
    // The new data set as it was made is the undo memory's, so =U brings it back.
    if (editor.createMode) keepUndoCopy(s);
    editor.createMode = false;
}

}  // namespace

bool runMemoryEditor(EditorLink& link, EditorState& editor, EditorOperation operation) {
    SharedState& s = link.state;
    if (operation == EditorOperation::kCreate) askForNewDataSet(link, editor);
    if (operation == EditorOperation::kEditParameters) askForParameters(link);
    GraphStart start = enterGrid(s, editor);
    link.machine.text.clear();
    Grid(link, editor, start).run();
    leaveGrid(s, editor, start);
    return !editor.preserve;
}

}  // namespace kv::editor
