#pragma once

#include <string_view>
#include <vector>

#include "pc/display/display.h"

// Reads the Epson screen print back: its bytes as the strips it is made of, and its dots,
// through the decoder that `kelvantor --render` shows printer files with, as the screen they
// were printed from.
namespace kv::test {

// A screen print cut at its strips, as the print writes them: ESC 3 24 first, then each strip
// ESC `command`, the column count low byte first, that many columns and CR LF.
struct PrintedStrips {
    std::vector<std::string_view> columns;  // each strip's column bytes, in order
    std::string_view rest;                  // from the first byte that does not fit
};
PrintedStrips cutIntoStrips(std::string_view stream, char command, int columns);

// The page the decoder draws of `stream`.  A stream it finds damaged, or with commands it does
// not know or dots off the paper, fails the test.
pc::IndexedFrame printedPage(std::string_view stream);

// The `width` x `height` screen the page shows, row-major, true for a dot: screen column x is
// dot row x (a strip is eight pins deep and the lines touch), screen row y the `repeats`
// columns from (height - 1 - y) * repeats across, of which `repeat` is read.
std::vector<bool> screenOnPage(const pc::IndexedFrame& page, int width, int height, int repeats,
                               int repeat = 0);

}  // namespace kv::test
