#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The font files of the suite, "FONT" + digit + ".KVF": their text and the tables they hold.
// The font program reads them; the font generator and the font editor write them.
namespace kv {

// A bitmap font (fonts 1-3): the glyphs of codes 128-255, eight bytes a code from the top
// row, the high bit leftmost.  The file holds the table as 512 little-endian 16-bit words,
// one decimal number a line.
using BitmapFont = std::array<std::uint8_t, 1024>;
inline constexpr int kBitmapFontWords = 512;

// What a bitmap font file gave: the table, and how many numbers filled it (the rest is 0).
struct BitmapFontRead {
    BitmapFont glyphs{};
    int words = 0;
};

// Reads numbers one a line until the 512th or the end of the text.  A number that no 16-bit
// word holds (below -32768 or above 65535) raises error 6, overflow, as the old integer
// store did.
BitmapFontRead readBitmapFont(std::string_view text);
// Exactly 512 lines, each word in the signed text form of a 16-bit integer, CR LF after each.
std::string bitmapFontText(const BitmapFont& glyphs);

// A stroke font (fonts 4-7): one string of the turtle command language for each of the
// codes 32-132, one a line.
inline constexpr int kFirstStrokeCode = 32;
inline constexpr int kLastStrokeCode = 132;
inline constexpr int kStrokeFontEntries = kLastStrokeCode - kFirstStrokeCode + 1;
using StrokeFont = std::array<std::string, kStrokeFontEntries>;

// The first 101 lines of the text; lines it does not have stay empty (the code draws nothing).
StrokeFont readStrokeFont(std::string_view text);
std::string strokeFontText(const StrokeFont& strings);

// "FONT" + font digit + ".KVF".
std::string fontFileName(char fontDigit);

}  // namespace kv
