#pragma once

#include <string_view>

#include "file/import/import_choices.h"
#include "file/import/import_result.h"

namespace kv::import {

// Reads a Lotus print file (".PRN") or a plain ASCII file: numbers and texts line by line.
// Empty lines and lines with an "@" are passed over.  A line that starts with "!" and a letter
// is a directive: "!H" adds its text to the heading, "!Y" and "!X" set the Y- and X-axis
// titles, "!L" makes the rest of the line a text.  Elsewhere a number starts with a digit,
// "-" or "." and runs on through digits, ".", "-", "E" (and a sign after E); other characters
// up to "9" (commas, blanks, quotes) separate numbers, and one above "9" starts a text, which
// runs up to a blank followed by a number.
//
// Down a column (kColumn) each line with numbers is one point, its numbers going to series 0,
// 1, ... (12 at most), and the texts of the lines become the point labels in turn.  Along a row
// (kRow) each line with numbers is one series (12 at most), its text the title.  Series shorter
// than the longest are filled with zeros, since all memories share one X axis.
ImportResult readTextLines(std::string_view bytes, Orientation orientation);

}  // namespace kv::import
