/*
 * Turns the text of a Hershey font file into glyphs of polylines. The parser cuts the text into
 * records, joining lines until a record has the pairs its count asks for, and hands the pairs on
 * to be split into bearings and strokes. An exception from any step abandons the whole file, so a
 * caller never gets a partial list.
 */
#include "fontpr/generator/hershey_glyphs.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace kv::fontgen {

namespace {

constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kCountWidth = 3;
constexpr char kOrigin = 'R';

// The parse does not skip blanks itself, so the padding goes first. It must then use up the whole
// field: "  9" gives 9, while "9  " or a blank field throws.
int wholeNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
        throw std::runtime_error("hershey: bad number field \"" + std::string(field) + "\"");
    }
    return value;
}

// "R" is zero, so "M" gives -5 and "W" gives 5.
int coordinate(char letter) {
    if (letter < ' ' || letter > '~') throw std::runtime_error("hershey: bad coordinate");
    return letter - kOrigin;
}

// Needs at least one pair, the bearings; the caller's check of the count ensures it.
HersheyGlyph glyphOf(std::string_view pairs) {
    HersheyGlyph glyph;
    glyph.left = coordinate(pairs[0]);
    glyph.right = coordinate(pairs[1]);
    glyph.strokes.emplace_back();
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == kOrigin) {
            glyph.strokes.emplace_back();
            continue;
        }
        glyph.strokes.back().push_back({coordinate(pairs[i]), coordinate(pairs[i + 1])});
    }
    // A pen lift at either end, or two in a row, leaves an empty stroke; without them every stroke
    // has a point.
    std::erase_if(glyph.strokes, [](const auto& stroke) { return stroke.empty(); });
    return glyph;
}

}  // namespace

std::vector<HersheyGlyph> parseHersheyFile(std::string_view text) {
    std::vector<HersheyGlyph> glyphs;
    std::size_t at = 0;
    const auto nextLine = [&]() {
        const std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    while (at < text.size()) {
        std::string_view line = nextLine();
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        if (line.size() < kNumberWidth + kCountWidth) {
            throw std::runtime_error("hershey: record too short");
        }
        const int count = wholeNumber(line.substr(kNumberWidth, kCountWidth));
        std::string pairs(line.substr(kNumberWidth + kCountWidth));
        // The count includes the bearing pair: 3 means six characters, the bearings and two points
        // or lifts.
        const auto wanted = static_cast<std::size_t>(count) * 2;
        while (pairs.size() < wanted && at < text.size()) pairs += nextLine();
        if (count < 1 || pairs.size() < wanted) {
            throw std::runtime_error("hershey: record cut short");
        }
        // Characters beyond the count are dropped.
        pairs.resize(wanted);
        glyphs.push_back(glyphOf(pairs));
    }
    return glyphs;
}

}  // namespace kv::fontgen
