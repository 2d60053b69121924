/*
 * Turns a captured image into decimal text and back, one 16-bit word to a line. Writing pads the
 * image's words with zeros up to the old count for the block's area. Reading stops at the buffer
 * size of the screen mode and accepts the image only when enough words were read to hold it.
 */
#include "draw/block_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/core/item_grammar.h"
#include "pc/files/text_files.h"

namespace kv {

namespace {

// The block buffers: 8002 words on CGA, 24001 on EGA, each from index 0.
std::size_t bufferWords(pc::ScreenMode mode) {
    return mode == pc::ScreenMode::kEga640 ? 24002 : 8003;
}

}  // namespace

// Halves round away from zero on the CGA screens and fractions are cut on EGA: an area of 1000
// gives 72 words on kCga640, 144 on kCga320 and 1001 on EGA.
std::size_t oldBlockWords(pc::ScreenMode mode, double area) {
    if (mode == pc::ScreenMode::kEga640) return static_cast<std::size_t>(area) + 1;
    const double perWord = mode == pc::ScreenMode::kCga640 ? 14 : 7;
    return static_cast<std::size_t>(std::lround(area / perWord)) + 1;
}

std::string blockFileText(const pc::Image& image, double area) {
    std::vector<std::int16_t> words = image.toWords();
    // Taking the larger count means the resize can add zeros but never cuts off image words.
    words.resize(std::max(words.size(), oldBlockWords(image.mode(), area)), 0);
    std::string text;
    for (const std::int16_t word : words) text += std::to_string(word) + "\r\n";
    return text;
}

pc::Image readBlockFile(std::string_view text, pc::ScreenMode mode) {
    pc::InputFile file = pc::InputFile::fromBytes(std::string(text));
    std::vector<std::int16_t> words;
    while (!file.atEnd() && words.size() < bufferWords(mode)) {
        const std::string item = file.readItem();
        // An empty item at the end of the text is not data and must not become a zero word.
        if (item.empty() && file.atEnd()) break;
        const double value = pc::valueOfText(item);
        // The range is checked before the cast, which could not keep a larger value.
        if (value < -32768 || value > 32767) pc::raise(pc::err::kOverflow, "readBlockFile");
        words.push_back(static_cast<std::int16_t>(value));
    }
    const pc::Image image = pc::Image::fromWords(mode, words);
    if (image.toWords().size() > words.size()) {
        pc::raise(pc::err::kIllegalFunctionCall, "readBlockFile");
    }
    return image;
}

}  // namespace kv
