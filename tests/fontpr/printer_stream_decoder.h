#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the printer streams the font and print program sends back into what a printer would
// put on paper, so that a print can be compared with the screen it came from.
namespace kv::printer_decoding {

// One line of Epson bit-image graphics: the command letter ('K' or 'L') and its columns, each
// a byte of eight dots, the high bit at the top.
struct EpsonLine {
    char command = 0;
    std::vector<std::uint8_t> columns;
};

// An Epson stream as the printer takes it.  Text between the commands (empty lines, words)
// is kept as it came, in order, each piece after the graphics lines it follows.
struct EpsonPage {
    std::optional<int> lineSpacing;  // n of ESC "3" n, in 216ths of an inch
    std::vector<EpsonLine> lines;
    std::vector<std::string> texts;  // text after each graphics line ("" for a plain CR LF)
    int resets = 0;                  // ESC "@"
    bool complete = true;            // false when a command was cut short
};
EpsonPage decodeEpson(std::string_view stream);

// The dots of a page laid out as the screen they were printed from: `width` x `height`
// pixels, each line covering eight pixel columns from the bottom line up, each screen line
// `repeats` columns (the first of them is read).  Row-major, true for a lit pixel.
std::vector<bool> epsonPixels(const EpsonPage& page, int width, int height, int repeats);

// One raster row of PCL: the horizontal position before it and its bytes.
struct PclRow {
    int position = 0;  // n of ESC "*b" n "X"
    std::string bytes;
};

struct PclPage {
    bool reset = false;          // ESC "E"
    int resolution = 0;          // n of ESC "*t" n "R"
    bool rasterStarted = false;  // ESC "*r1A"
    bool rasterEnded = false;    // ESC "*rB"
    std::vector<PclRow> rows;
    int formFeeds = 0;
    bool complete = true;
};
PclPage decodePcl(std::string_view stream);

// The dots of the rows as pixels, 8 a byte with the high bit leftmost, `width` of them a row.
std::vector<bool> pclPixels(const PclPage& page, int width);

}  // namespace kv::printer_decoding
