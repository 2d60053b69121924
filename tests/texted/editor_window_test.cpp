// The window on the text: Enter and the indent, and every move that could reach past line 100.
#include <gtest/gtest.h>

#include <string>

#include "texted/editor_window.h"

namespace kv {
namespace {

TEST(EditorWindow, EnterGoesToColumnOneFirstAndUnderTheFirstTypedCharacterAfterTyping) {
    TextLines text;
    EditorWindow window(text);
    window.toColumn(5);
    EXPECT_TRUE(window.enter());
    EXPECT_EQ(window.line(), 1) << "nothing typed: column 1 of the same line";
    EXPECT_EQ(window.column(), 1);
    EXPECT_TRUE(window.enter());
    EXPECT_EQ(window.line(), 2);
    EXPECT_EQ(text.count(), 2);

    window.toColumn(3);
    window.noteTyped(' ');
    window.right();
    window.noteTyped('x');  // the first non-blank character, in column 4
    window.right();
    EXPECT_TRUE(window.enter());
    EXPECT_EQ(window.line(), 3);
    EXPECT_EQ(window.column(), 4);
    EXPECT_EQ(window.indent(), 0) << "Enter clears the indent";
}

enum class Move { kEnter, kRightAtLastColumn, kDown, kPageDown, kWindowDown };

// Whether the cursor moved; the page moves say nothing of it.
bool apply(EditorWindow& window, Move move) {
    switch (move) {
        case Move::kEnter: return window.enter();
        case Move::kRightAtLastColumn: window.toColumn(76); return window.right();
        case Move::kDown: return window.down();
        case Move::kPageDown: window.pageDown(); return false;
        case Move::kWindowDown: window.windowDown(); return false;
    }
    return false;
}

// Each move from the window showing lines 79-100 with the cursor on line 100.
TEST(EditorWindow, NoMoveReachesPastLine100) {
    struct Case {
        const char* move;
        Move act;
        bool moves;
    };
    // Right at the last column is Enter with nothing typed: column 1 of the same line.
    for (const Case& c :
         {Case{"Enter", Move::kEnter, false}, Case{"Right", Move::kRightAtLastColumn, true},
          Case{"Down", Move::kDown, false}, Case{"PgDn", Move::kPageDown, false},
          Case{"Ctrl+PgDn", Move::kWindowDown, false}}) {
        SCOPED_TRACE(c.move);
        TextLines text;
        EditorWindow window(text);
        for (int i = 0; i < 4; ++i) window.down();  // a window of 22 lines at a time
        EXPECT_EQ(window.top(), EditorWindow::kLastTop);
        for (int row = 1; row < EditorWindow::kRows; ++row) window.down();
        ASSERT_EQ(window.line(), 100);
        EXPECT_EQ(apply(window, c.act), c.moves);
        EXPECT_EQ(window.line(), 100);
        EXPECT_EQ(window.column(), 1);
        EXPECT_EQ(window.top(), EditorWindow::kLastTop);
        EXPECT_EQ(text.count(), 100);
    }
}

TEST(EditorWindow, PagesMoveWithinTheTextAndKeepTheCursorLine) {
    TextLines text;
    EditorWindow window(text);
    window.pageDown();
    EXPECT_EQ(window.top(), 0) << "fewer than 12 lines follow the top";
    text.reach(30);
    window.windowDown();
    EXPECT_EQ(window.top(), 22);
    window.windowDown();
    EXPECT_EQ(window.top(), 22) << "fewer than 23 lines follow the top";
    for (int row = 1; row < 5; ++row) window.down();
    EXPECT_EQ(window.line(), 27);
    window.pageUp();
    EXPECT_EQ(window.top(), 11);
    EXPECT_EQ(window.line(), 27) << "still in the window";
    window.last();
    EXPECT_EQ(window.top(), 8);
    EXPECT_EQ(window.line(), 30);
    window.left();
    EXPECT_EQ(window.line(), 29) << "from column 1 to the line above";
    EXPECT_EQ(window.column(), 76);
}

}  // namespace
}  // namespace kv
