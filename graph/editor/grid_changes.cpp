#include "graph/editor/cell_edits.h"
#include "graph/editor/grid.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/program/tones.h"

namespace kv::editor {

namespace {

// "P": the editor ends without the graph drawn anew.
constexpr Tone kPreserved{2000, 0.1};

bool startsValue(char key) {
    return (key >= '0' && key <= '9') || key == '+' || key == '-' || key == '.';
}

}  // namespace

void Grid::dispatch(pc::Key key) {
    if (move(key)) return;
    if (key.isExtended()) {
        if (key.scan == pc::scan::kIns) insert();
        if (key.scan == pc::scan::kDel) remove();
        return;
    }
    const char c = static_cast<char>(key.code);
    if (key.code == pc::kEnter) return down();
    if (c == ' ' || key.code == pc::kEsc) {
        leaving_ = true;
        return;
    }
    if (c == '=') return help();
    typed(c);
}

// A typed character: on a header row or in the label column it begins the field's new
// text; on the data rows a value or one of the grid's commands.
void Grid::typed(char key) {
    if (key < ' ' || key > '~') return;
    if (editor_.inHeader()) return editHeader(key);
    if (editor_.inLabels()) return key == '/' ? toggleLabels() : editLabel(key);
    if (startsValue(key)) return newValue(key);
    switch (upperCase(std::string(1, key)).front()) {
        case '/': return toggleLabels();
        case 'R': return recalculate();
        case 'M': return memoryMenu();
        case 'P': editor_.preserve = true; return sound(link_.machine, kPreserved);
        default: return;
    }
}

void Grid::insert() {
    if (editor_.inHeader() || editor_.inLabels()) return refuse();
    const char answer = ask("[Insert] Cell or [R]ow: ");
    if (answer == '\x1b') return;
    const bool inserted = answer == 'C' ? insertCell(current(), editor_.point())
                                        : insertRow(link_.state.bank, editor_.point());
    if (!inserted) return refuse();
    pointsOfGraph(memory(0).count);
}

void Grid::remove() {
    if (editor_.inHeader() || editor_.inLabels() || pointsOf(current()) == 0) return;
    const char answer = ask("[Delete] Cell or [R]ow: ");
    if (answer == '\x1b') return;
    if (answer == 'C') {
        deleteCell(current(), editor_.point());
        return pointsOfGraph(current().count);
    }
    deleteRow(link_.state.bank, editor_.point());
    pointsOfGraph(memory(0).count);
}

void Grid::recalculate() {
    if (ask("Recalculate zero values? Y or [N]:") == 'Y') recalculateZeros(current());
}

void Grid::help() {
    lines_.helpBox = true;
    show();
    link_.input.dialogueKey();
    lines_.helpBox = false;
}

// The memory commands may change any memory and draw over the grid: it is drawn whole again.
void Grid::memoryMenu() {
    if (link_.memoryMenu) {
        link_.memoryMenu();
    } else {
        ask("[Memory] Arith Exch Inv Load Max Rev Transf Zero");
    }
    painter_.forget();
}

// The label column belongs to the data types whose points carry labels.
void Grid::toggleLabels() {
    if (isTimeSeries(link_.state.dataType)) return refuse();
    if (editor_.inLabels()) {
        editor_.column = columnBeforeLabels_;
    } else {
        columnBeforeLabels_ = editor_.column;
        editor_.column = EditorState::kLabelColumn;
    }
}

}  // namespace kv::editor
