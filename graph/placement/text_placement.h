#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/input/program_input.h"

// Free text placed over the graph in the screen font, with a text cursor the arrow keys move
// (graph/placement/text_cursor.h).  While a macro plays, the start row and column are the
// macro's next two answers; while one is recorded, the start is kept as two answers.
namespace kv {

// The lines of a text file, shown from a start the user locates and fixes with Enter; the
// directives among them move the text or colour it (text_file_layout.h).  Esc while locating
// abandons the command.
void placeTextLines(ProgramInput& input, const std::vector<std::string>& lines);

// Text typed at the keyboard, each character at the cursor, which moves on to the right;
// Enter starts the next row at the line-start column, Backspace steps back, Esc ends.  The
// cursor's row and column are shown after every key.
void placeTypedText(ProgramInput& input);

// What row 1, column 2 shows of the keyboard's shift state: "TEXT" with Caps Lock (or a
// shift key) down, "text" otherwise.
std::string caseMark(std::uint8_t shiftState);

}  // namespace kv
