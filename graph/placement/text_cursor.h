#pragma once

#include <optional>

#include "shared/program/tones.h"

// The text cursor that places text over the graph, in text rows and columns.
namespace kv {

// Where a row of placed text may stand: row 25 is the status line.
inline constexpr int kFirstTextRow = 1;
inline constexpr int kLastTextRow = 24;

namespace tones {
// The text cursor refused at the top or the bottom row.
inline constexpr Tone kCursorAtTop{4000, 0.3};
inline constexpr Tone kCursorAtBottom{3000, 0.3};
// A cursor-type key that does not move the text cursor.
inline constexpr Tone kNoCursorMove{4000, 1};
}  // namespace tones

struct TextCursor {
    int row = 4;
    int column = 1;
    int lineStart = 1;  // where Enter starts the next row
    int columns = 80;   // the screen's text columns

    friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// Row 4, the middle column, which is also where each new row starts.
TextCursor startingCursor(int columns);

enum class CursorStep { kLeft, kRight, kUp, kDown, kNextLine };

// Moves the cursor a step: left from column 1 to the last column of the row above, right
// past the last column to column 1 of the row below, the next line to the line-start column
// of the row below.  A step that would leave rows 1-24 leaves the cursor where it was and
// gives the tone of the edge it met.
std::optional<Tone> step(TextCursor& cursor, CursorStep direction);

// The step an arrow key's scan code makes; nothing for any other key.
std::optional<CursorStep> arrowStep(unsigned scanCode);

}  // namespace kv
