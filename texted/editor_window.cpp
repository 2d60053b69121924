/*
 * Moves the cursor and the 22-row window over the text. The current line is top_ + row_, and moves
 * that may pass the last line in use call reachCursorLine(), so going down can lengthen the text
 * with blank lines. The indent column set by noteTyped() is used up by the next enter() that
 * changes line.
 */
#include "texted/editor_window.h"

#include <algorithm>

namespace kv {

void EditorWindow::noteTyped(char c) {
    if (indent_ == 0 && c != ' ') indent_ = column_;
}

void EditorWindow::home() {
    row_ = 1;
    column_ = 1;
}

void EditorWindow::up() {
    if (row_ > 1) {
        --row_;
    } else {
        moveUp(kRows);
    }
}

void EditorWindow::pageUp() {
    const int kept = line();
    moveUp(kRows / 2);
    row_ = std::clamp(kept - top_, 1, kRows);
}

void EditorWindow::windowUp() { moveUp(kRows); }

void EditorWindow::left() {
    if (column_ > 1) {
        --column_;
        return;
    }
    if (line() == 1) return;
    column_ = TextLines::kWidth;
    if (row_ > 1) {
        --row_;
    } else {
        // Row 1 on a line other than 1 means top_ is at least 1, so it cannot go negative.
        --top_;
    }
}

bool EditorWindow::right() {
    if (column_ < TextLines::kWidth) {
        ++column_;
        return true;
    }
    return enter();
}

void EditorWindow::end() {
    // A full line would give column 77 and is held at 76; a blank line gives column 1.
    column_ = std::min(TextLines::kWidth, static_cast<int>(text_.trimmed(line()).size()) + 1);
}

bool EditorWindow::down() {
    if (line() < text_.count() && row_ < kRows) {
        ++row_;
        return true;
    }
    if (moveDown(kRows)) return true;
    // The window shows the last lines a text may have: the cursor goes on to the next row.
    if (row_ == kRows) return false;
    ++row_;
    reachCursorLine();
    return true;
}

void EditorWindow::pageDown() {
    if (text_.count() - top_ >= kRows / 2 + 1) moveDown(kRows / 2);
}

void EditorWindow::windowDown() {
    if (text_.count() - top_ >= kRows + 1) moveDown(kRows);
}

void EditorWindow::toColumn(int column) { column_ = column; }

bool EditorWindow::enter() {
    // With no indent noted, the first Enter goes back to column 1 of the same line and the next
    // one goes down.
    if (indent_ == 0 && column_ > 1) {
        column_ = 1;
        return true;
    }
    // Saved first, because toNextLine() resets both the indent and the column.
    const int column = indent_ == 0 ? 1 : indent_;
    if (!toNextLine()) return false;
    column_ = column;
    return true;
}

bool EditorWindow::toNextLine() {
    if (!nextLine()) return false;
    column_ = 1;
    indent_ = 0;
    return true;
}

void EditorWindow::first() {
    top_ = 0;
    home();
}

void EditorWindow::last() {
    // With 30 lines the top is 8 and the cursor on row 22; with 5 lines the top is 0 and the row
    // 5.
    top_ = std::max(0, text_.count() - kRows);
    row_ = text_.count() - top_;
    column_ = 1;
}

bool EditorWindow::moveDown(int lines) {
    const int top = std::min(top_ + lines, kLastTop);
    if (top == top_) return false;
    top_ = top;
    reachCursorLine();
    return true;
}

void EditorWindow::moveUp(int lines) { top_ = std::max(0, top_ - lines); }

bool EditorWindow::nextLine() {
    if (line() >= TextLines::kMaxLines) return false;
    if (row_ < kRows) {
        ++row_;
    } else {
        ++top_;
    }
    reachCursorLine();
    return true;
}

}  // namespace kv
