/*
 * Composes the grid's screen as text from the editor's state, without changing that state.
 * gridScreen lays down the header rows, then the sixteen data rows of the current page, then the
 * edit and prompt lines and the bar, and puts the help box over them last. Both row functions take
 * the dates or X values from the Y memory and pick the six shown memories by adding the column to
 * memoryPage. Bar rows are one less than screen rows, so the two must be converted wherever they
 * meet.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "graph/analysis/memory_operations.h"
#include "graph/editor/grid.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv::editor {

namespace {

constexpr int kShownMemories = 6;
constexpr int kPeriodWidth = 7;
constexpr std::size_t kShortText = kCellWidth - 1;  // a blank keeps neighbours apart
constexpr int kFileColumn = 62;
// The heading starts in column 2 and is cut to 59 characters, so it ends in column 60 and a blank
// stays before the file name.
constexpr int kHeadingEnd = kFileColumn - 1;

const DataMemory& memoryAt(const SharedState& s, int memory) {
    return s.bank.memories[static_cast<std::size_t>(memory)];
}

std::string periodHeading(Single dataType) {
    // The data type is held as a Single, which a switch cannot take, hence the cast.
    switch (static_cast<int>(dataType)) {
        case data_type::kMonthly: return "Month";
        case data_type::kQuarterly: return "Quarter";
        case data_type::kHalfYearly: return "Half-yr";
        case data_type::kYearly: return "Year";
        case data_type::kSeries: return "Series";
        default: return "Point";
    }
}

std::string twoDigits(int year) {
    // The second remainder keeps negative years in range: -5 gives -5, then 95. 2005 gives "05".
    const int y = ((year % 100) + 100) % 100;
    return (y < 10 ? "0" : "") + std::to_string(y);
}

// The period column of a point: its date for time series, its X for Series data, its number
// for Other data.
std::string periodOf(const SharedState& s, const DataMemory& y, int point) {
    if (isTimeSeries(s.dataType)) {
        const int periods = periodsPerYear(s.dataType);
        // Counts periods from the first one of the start year, beginning at 0. A start below 1 is
        // taken as 1, which keeps the index from going negative. With 12 periods a year, start 11
        // and point 4 give 10 + 3 = 13, so period 2 of the next year.
        const int index = std::max(wholePoints(y.monthOrLowX), 1) - 1 + point - 1;
        // A year that is not finite becomes 0 first, because clamp would let a NaN through to the
        // conversion to int.
        const Single typedYear = std::isfinite(y.yearOrXStep) ? y.yearOrXStep : 0;
        const int year = static_cast<int>(std::clamp(typedYear, -9999.0F, 9999.0F));
        return std::to_string(index % periods + 1) + "/" + twoDigits(year + index / periods);
    }
    if (s.dataType == data_type::kSeries) {
        // A lowest X of 2 with a step of 0.5 shows 3.5 at point 4.
        return numberText(y.monthOrLowX + static_cast<Single>(point - 1) * y.yearOrXStep);
    }
    return std::to_string(point);
}

// The memory's number on row 7, with its letter when it is the Y, X or Z memory.
std::string memoryHeading(const SharedState& s, int memory) {
    std::string text = std::to_string(memory);
    if (memory == 10) text += "(T)";
    if (memory == 11) text += "(E)";
    // Y is tested first, so a memory chosen for both Y and X is marked only as Y.
    if (memory == memoryNumberIn(s, number_setting::kYMemory)) return text + " Y";
    if (!hasXMemory(s.dataType)) return text;
    if (memory == memoryNumberIn(s, number_setting::kXMemory)) return text + " X";
    if (memory == memoryNumberIn(s, number_setting::kZMemory)) return text + " Z";
    return text;
}

// Without a carriage return find gives npos, and substr then keeps the whole heading.
std::string firstLine(const std::string& heading) { return heading.substr(0, heading.find('\r')); }

void putHeaderRows(ScreenText& screen, const EditorLink& link, const EditorState& editor) {
    const SharedState& s = link.state;
    const DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    // The start comes from the Y memory rather than the shared state, whose own start is zeroed
    // while the grid runs.
    const std::string start = numberText(y.monthOrLowX) + "/" + numberText(y.yearOrXStep);
    screen.put(2, 1,
               "Page:" + std::to_string(editor.page) +
                   (isTimeSeries(s.dataType) ? " Start date:" : " Start/Incr:") + start +
                   "  Pan:" + numberText(s.panOffset) + " Zoom:" + numberText(link.zoom) +
                   "  X-axis: " + s.bank.labels[label::kXAxisTitle]);
    screen.put(3, 2, ("Heading: " + firstLine(link.heading)).substr(0, kHeadingEnd - 2));
    screen.put(3, kFileColumn, "File:" + s.bank.labels[label::kDataFileName]);
    screen.put(4, 1, "Num:");
    screen.put(5, 1, "Title:");
    screen.put(6, 1, "Yaxis:");
    screen.put(7, 1, periodHeading(s.dataType));
    for (int c = 0; c < kShownMemories; ++c) {
        // On the second memory page, where memoryPage is 6, the columns show memories 6 to 11.
        const int memory = editor.memoryPage + c;
        const DataMemory& m = memoryAt(s, memory);
        const int column = screenColumnOf(c);
        screen.put(4, column, numberText(m.count));
        screen.put(5, column, m.title.substr(0, kShortText));
        screen.put(6, column, m.units.substr(0, kShortText));
        screen.put(7, column, memoryHeading(s, memory));
    }
    if (!isTimeSeries(s.dataType)) screen.put(7, kLabelScreenColumn, "Labels");
}

void putDataRows(ScreenText& screen, const EditorLink& link, const EditorState& editor) {
    const SharedState& s = link.state;
    const DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    for (int row = kFirstDataRow; row <= kLastDataRow; ++row) {
        // Must agree with EditorState::point(), or the bar would stand on a different point from
        // the one edited. Page 3, row 10 gives 32 + 10 - 7 + 1 = 36.
        const int point = (editor.page - 1) * kPointsPerPage + row - kFirstDataRow + 1;
        const int screenRow = row + 1;
        screen.put(screenRow, 1, periodOf(s, y, point).substr(0, kPeriodWidth));
        for (int c = 0; c < kShownMemories; ++c) {
            const DataMemory& m = memoryAt(s, editor.memoryPage + c);
            // Each memory has its own count, so a short one leaves its cell blank while the
            // columns after it are still drawn.
            if (point > pointsOf(m)) continue;
            screen.put(screenRow, screenColumnOf(c),
                       cellText(m.values[static_cast<std::size_t>(point)], editor.decimals));
        }
        if (!isTimeSeries(s.dataType) && point <= kLabelledPoints) {
            // The point test above keeps this index within the labels that belong to points. Text
            // beyond the twelve characters shown can be read on the edit line.
            const std::string& text =
                s.bank.labels[static_cast<std::size_t>(point + label::kFirstPointLabel - 1)];
            screen.put(screenRow, kLabelScreenColumn, text.substr(0, kLabelShown));
        }
    }
}

void putHelpBox(ScreenText& screen) {
    constexpr int kTop = 17, kBottom = 23, kLeft = 12, kRight = 70, kTextColumn = 14;
    // In the order top left, top right, bottom left, bottom right.
    constexpr char kCorner[] = {'\xc9', '\xbb', '\xc8', '\xbc'};
    // 57 characters, which with the two corners span columns 12 to 70.
    const std::string rule(kRight - kLeft - 1, '\xcd');
    const std::string inside(kRight - kLeft - 1, ' ');
    screen.put(kTop, kLeft, std::string(1, kCorner[0]) + rule + kCorner[1]);
    for (int row = kTop + 1; row < kBottom; ++row) screen.put(row, kLeft, "\xba" + inside + "\xba");
    screen.put(kBottom, kLeft, std::string(1, kCorner[2]) + rule + kCorner[3]);
    // Five lines fill rows 18 to 22 exactly; a sixth would overwrite the bottom border unless kTop
    // or kBottom moves.
    const std::array<std::string, 5> help = {
        "\x18\x19\x1a\x1b, PgUp, PgDn, HOME, END to move cursor bar.",
        "Enter new value at selected cell.      (Esc to cancel)",
        "/ = edit and exit label column. (Series & Other data.)",
        "M = [Memory] Arith Exch Inv Load Max Rev Transf Zero.",
        "<Ent>=NULL values (File create). R=Recalc. P=Preserve"};
    for (std::size_t i = 0; i < help.size(); ++i) {
        screen.put(kTop + 1 + static_cast<int>(i), kTextColumn, help[i]);
    }
    // The row is blanked first, as the shorter text starting at column 28 would leave parts of the
    // prompt beside it. The rows array counts from 0, put from 1.
    screen.rows[kScreenRows - 1] = std::string(kScreenColumns, ' ');
    screen.put(kScreenRows, 28, "Press <Ent> to continue:");
}

}  // namespace

ScreenText gridScreen(const EditorLink& link, const EditorState& editor, const GridLines& lines) {
    ScreenText screen;
    putHeaderRows(screen, link, editor);
    putDataRows(screen, link, editor);
    screen.put(24, 1, lines.edit);
    screen.put(25, 1, lines.prompt);
    screen.barRow = editor.row + 1;
    screen.barColumn = screenColumnOf(editor.column);
    screen.barWidth = editor.inLabels() ? kLabelShown : kCellWidth;
    if (lines.helpBox) {
        putHelpBox(screen);
        // No bar is shown under the help box; this has to follow the width set above.
        screen.barWidth = 0;
    }
    return screen;
}

}  // namespace kv::editor
