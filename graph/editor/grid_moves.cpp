#include "graph/editor/grid.h"
#include "shared/data/bank_access.h"

namespace kv::editor {

namespace {

constexpr int kLastMemoryColumn = 5;
constexpr int kSecondMemoryPage = 6;

}  // namespace

bool Grid::move(pc::Key key) {
    if (!key.isExtended()) return false;
    switch (key.scan) {
        case pc::scan::kDown: down(); break;
        case pc::scan::kUp: up(); break;
        case pc::scan::kLeft: sideways(-1); break;
        case pc::scan::kRight: sideways(1); break;
        case pc::scan::kCtrlLeft: editor_.memoryPage = 0; break;
        case pc::scan::kCtrlRight: editor_.memoryPage = kSecondMemoryPage; break;
        case pc::scan::kPgUp: turnPage(-1); break;
        case pc::scan::kPgDn: turnPage(1); break;
        case pc::scan::kHome: home(); break;
        case pc::scan::kEnd: end(); break;
        default: return false;
    }
    return true;
}

void Grid::down() {
    if (editor_.row < kLastDataRow) {
        ++editor_.row;
    } else if (editor_.page < kLastPage) {
        ++editor_.page;
        editor_.row = kFirstDataRow;
    } else {
        limit();
    }
}

// Above the first data row: the previous page, or on page 1 the header rows (not from the
// label column, which has none).
void Grid::up() {
    if (editor_.inHeader()) {
        if (editor_.row > kFirstHeaderRow) return void(--editor_.row);
        limit();
    } else if (editor_.row > kFirstDataRow) {
        --editor_.row;
    } else if (editor_.page > 1) {
        --editor_.page;
        editor_.row = kLastDataRow;
    } else if (editor_.inLabels()) {
        limit();
    } else {
        --editor_.row;
    }
}

// Past the first or the last memory column the other six memories are shown.
void Grid::sideways(int step) {
    if (editor_.inLabels()) return limit();
    editor_.column += step;
    if (editor_.column >= 0 && editor_.column <= kLastMemoryColumn) return;
    editor_.memoryPage = kSecondMemoryPage - editor_.memoryPage;
    editor_.column = editor_.column < 0 ? kLastMemoryColumn : 0;
}

// The last page holds point 1024: no page lies beyond it.
void Grid::turnPage(int step) {
    const int page = editor_.page + step;
    if (page < 1 || page > kLastPage) return limit();
    editor_.page = page;
    if (editor_.inHeader()) editor_.row = kFirstDataRow;
}

// Home also puts the graph's start back to the Y memory's, as the graph stands unpanned.
void Grid::home() {
    editor_.page = 1;
    editor_.row = kFirstDataRow;
    editor_.memoryPage = 0;
    editor_.column = 0;
    const DataMemory& y = memoryNamedBy(link_.state, number_setting::kYMemory);
    start_.pan = 0;
    start_.firstPeriod = y.monthOrLowX;
    start_.firstYear = y.yearOrXStep;
}

void Grid::end() {
    if (editor_.inLabels()) return;
    const int count = pointsOf(current());
    if (count <= kPointsPerPage) return;
    editor_.page = (count - 1) / kPointsPerPage + 1;
    editor_.row = kFirstDataRow + (count - 1) % kPointsPerPage;
}

}  // namespace kv::editor
