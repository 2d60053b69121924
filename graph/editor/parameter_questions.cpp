/*
 * Runs the editor's question dialogue on the text screen and writes each answer straight into the
 * shared state. The small helpers place the cursor, print and read; the longer questions are built
 * on them, and askForParameters repeats the whole round until its closing question gets something
 * other than N.
 */
#include <algorithm>

#include "graph/analysis/memory_operations.h"
#include "graph/editor/dialogue.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv::editor {

namespace {

void clearPointLabels(DataMemoryBank& bank) {
    for (int p = 1; p <= kLabelledPoints; ++p) labelOfPoint(bank, p).clear();
}

// Y and X share memories 0 and 1 in either order, while Z is given 2 in both cases.
void setRoles(SharedState& s, int y, int x) {
    s.settingNumbers[number_setting::kYMemory] = static_cast<Single>(y);
    s.settingNumbers[number_setting::kXMemory] = static_cast<Single>(x);
    s.settingNumbers[number_setting::kZMemory] = 2;
}

}  // namespace

// The questions are laid out for 80 columns; on a screen of 40 they run on as far as it
// reaches rather than stop the dialogue.
void Dialogue::locate(int row, int column) const {
    pc::TextScreen& screen = link.machine.text;
    screen.locate(row, std::min(column, screen.columns()));
}

void Dialogue::show(int row, std::string_view text, int column) const {
    locate(row, column);
    link.machine.text.print(text);
}

std::string Dialogue::answerAt(int row, int column) const {
    locate(row, column);
    return link.input.line();
}

char Dialogue::key() const { return keyOf(link.input.key()); }

bool Dialogue::askLastQuestions(int* decimals) const {
    SharedState& s = link.state;
    // Only data that is not a time series and already carries labels gets this question; any key
    // but N keeps the labels.
    if (!isTimeSeries(s.dataType) && pointsCarryLabels(s.bank)) {
        show(19, "Retain existing point labels? ([Y] or N)");
        if (key() == 'N') clearPointLabels(s.bank);
    }
    if (decimals != nullptr) {
        show(20, "No of decimal places ([0]-3):");
        // Keys outside 0 to 3 count as the default: '2' gives 2, while '7' gives 0.
        const char typed = key();
        *decimals = typed >= '0' && typed <= '3' ? typed - '0' : 0;
    }
    if (s.dataType == data_type::kOther) {
        show(21, "Enter as [X]-Y or Y-X:");
        const bool yFirst = key() == 'Y';
        show(21, yFirst ? "Y-X" : "X-Y", 26);
        if (yFirst) {
            setRoles(s, 0, 1);
        } else {
            setRoles(s, 1, 0);
        }
    }
    show(22, "OK to proceed? ([Y], N or Esc): ");
    return key() != 'N';
}

void askForParameters(EditorLink& link) {
    const Dialogue d{link};
    SharedState& s = link.state;
    link.machine.text.clear();
    d.show(3, "[Edit] Graph parameters? (Y, [N] or Esc):");
    if (d.key() != 'Y') return;
    const DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    // The start is asked afresh from the Y memory's own, and the graph starts there.
    s.panOffset = 0;
    // Set once before the loop, so a round repeated after N offers the start just typed instead of
    // going back to the Y memory's.
    s.firstPeriod = y.monthOrLowX;
    s.firstYear = y.yearOrXStep;
    do {
        link.machine.text.clear();
        d.show(3, "[Edit] Graph parameters");
        d.askStart();
        if (hasXMemory(s.dataType)) d.askXAxisTitle();
    } while (!d.askLastQuestions(nullptr));
}

}  // namespace kv::editor
