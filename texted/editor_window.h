#pragma once

#include "texted/text_lines.h"

namespace kv {

// Where the editor looks at the text: 22 rows of the screen from line top + 1, the cursor on
// one of them.  Every move keeps the current line (top + row) in use and at most 100, so the
// window never reaches past the last line the text may have.
class EditorWindow {
public:
    static constexpr int kRows = 22;
    // The highest top: the window then shows lines 79 to 100.
    static constexpr int kLastTop = TextLines::kMaxLines - kRows;

    explicit EditorWindow(TextLines& text) : text_(text) {}

    int top() const { return top_; }
    int row() const { return row_; }
    int column() const { return column_; }
    int line() const { return top_ + row_; }
    // The indent column, 0 when none is set.
    int indent() const { return indent_; }

    // Notes the column of the first non-blank character typed on the line.
    void noteTyped(char c);

    // The cursor and window keys.  Those that would take the text past 100 lines do nothing
    // and return false.
    void home();
    void up();
    void pageUp();    // 11 lines
    void windowUp();  // Ctrl+PgUp: 22 lines
    void left();      // also Backspace
    bool right();     // from the last column as Enter (also after a typed character)
    void end();       // after the last non-blank character
    bool down();
    void pageDown();            // 11 lines, when at least 12 lines follow the top
    void windowDown();          // Ctrl+PgDn: 22 lines, when at least 23 lines follow the top
    void toColumn(int column);  // Ctrl+Left, Ctrl+Right
    bool enter();
    // Column 1 of the next line, with no indent; false at line 100.
    bool toNextLine();
    void first();  // F6, Ctrl+Home
    void last();   // F7

    // The line under the cursor is in use again (after lines were removed under it).
    void reachCursorLine() { text_.reach(line()); }

private:
    // The window moves down `lines` (fewer at the limit); false when it cannot move at all.
    bool moveDown(int lines);
    void moveUp(int lines);
    // To the next line, scrolling from the last row; false at line 100.
    bool nextLine();

    TextLines& text_;
    int top_ = 0;
    int row_ = 1;
    int column_ = 1;
    int indent_ = 0;
};

}  // namespace kv
