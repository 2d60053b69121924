/*
 * Moves a text cursor about the screen, wrapping at the sides and refusing steps past the top or
 * bottom. Key handling and movement are separate: arrowStep turns a scan code into a direction,
 * and step applies it.
 */
#include "graph/placement/text_cursor.h"

#include "pc/input/key.h"

namespace kv {

TextCursor startingCursor(int columns) {
    const int middle = columns / 2;
    return TextCursor{.row = 4, .column = middle, .lineStart = middle, .columns = columns};
}

std::optional<Tone> step(TextCursor& cursor, CursorStep direction) {
    // The step is tried on a copy, so a refusal undoes the column as well as the row: left from
    // row 1, column 1 wraps to row 0, is refused, and the cursor stays at column 1.
    TextCursor moved = cursor;
    switch (direction) {
        case CursorStep::kLeft:
            if (--moved.column < 1) {
                moved.column = moved.columns;
                --moved.row;
            }
            break;
        case CursorStep::kRight:
            if (++moved.column > moved.columns) {
                moved.column = 1;
                ++moved.row;
            }
            break;
        case CursorStep::kUp: --moved.row; break;
        case CursorStep::kDown: ++moved.row; break;
        case CursorStep::kNextLine:
            ++moved.row;
            moved.column = moved.lineStart;
            break;
    }
    if (moved.row < kFirstTextRow) return tones::kCursorAtTop;
    if (moved.row > kLastTextRow) return tones::kCursorAtBottom;
    cursor = moved;
    return std::nullopt;
}

std::optional<CursorStep> arrowStep(unsigned scanCode) {
    switch (scanCode) {
        case pc::scan::kLeft: return CursorStep::kLeft;
        case pc::scan::kRight: return CursorStep::kRight;
        case pc::scan::kUp: return CursorStep::kUp;
        case pc::scan::kDown: return CursorStep::kDown;
        default: return std::nullopt;
    }
}

}  // namespace kv
