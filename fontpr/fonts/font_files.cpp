/*
 * Converts the two kinds of font table to and from the text of their files. The readers accept a
 * short text and leave the remaining entries zero or empty, so a caller that needs a whole bitmap
 * font must check `words`. The writers put out every entry, so a table survives being written and
 * read back in the same order.
 */
#include "fontpr/fonts/font_files.h"

#include <cmath>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {
// A word is written signed and may be read unsigned; anything beyond overflows the store.
constexpr double kLowestWord = -32768;
constexpr double kHighestWord = 65535;
}  // namespace

BitmapFontRead readBitmapFont(std::string_view text) {
    BitmapFontRead read;
    pc::InputFile input = pc::InputFile::fromBytes(std::string(text));
    while (read.words < kBitmapFontWords && !input.atEnd()) {
        // Rounding comes before the range check, so 65535.4 is accepted as 65535.
        const double number = std::round(input.readNumber());
        if (number < kLowestWord || number > kHighestWord) {
            pc::raise(pc::err::kOverflow, "readBitmapFont");
        }
        // The step through a signed 32-bit integer keeps negative numbers defined: -1 and 65535
        // both give the bytes FF FF.
        const auto word = static_cast<std::uint16_t>(static_cast<std::int32_t>(number));
        const auto at = static_cast<std::size_t>(read.words) * 2;
        read.glyphs[at] = static_cast<std::uint8_t>(word & 0xFF);
        read.glyphs[at + 1] = static_cast<std::uint8_t>(word >> 8);
        ++read.words;
    }
    return read;
}

std::string bitmapFontText(const BitmapFont& glyphs) {
    std::string text;
    for (std::size_t at = 0; at < glyphs.size(); at += 2) {
        // Low byte first, as the reader splits it: bytes 00 80 are written as -32768.
        const auto word = static_cast<std::int16_t>(glyphs[at] | glyphs[at + 1] << 8);
        text += signedText(static_cast<Single>(word)) + "\r\n";
    }
    return text;
}

StrokeFont readStrokeFont(std::string_view text) {
    StrokeFont strings;
    pc::InputFile input = pc::InputFile::fromBytes(std::string(text));
    for (std::string& entry : strings) {
        if (input.atEnd()) break;
        entry = input.readLine();
    }
    return strings;
}

std::string strokeFontText(const StrokeFont& strings) {
    std::string text;
    for (const std::string& entry : strings) text += entry + "\r\n";
    return text;
}

std::string fontFileName(char fontDigit) { return std::string("FONT") + fontDigit + ".KVF"; }

}  // namespace kv
