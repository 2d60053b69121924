/*
 * Draws the glyphs of a font file on one sheet, sixteen to a row. The text is split into lines,
 * and the lines themselves tell the two formats apart: when all are numbers they are packed into 8
 * × 8 bitmaps, otherwise each line is run as a drawing command string on an EGA display. Both ways
 * end in a paper frame where index 1 is ink. bitmapSpecimen() depends on that check having been
 * made, because it takes the number from each line without testing that there is one.
 */
#include "render/font_specimen.h"

#include <charconv>
#include <string>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"
#include "pc/text/glyphs.h"
#include "render/paper.h"

namespace kv::render {

namespace {

constexpr std::size_t kBitmapNumbers = 512;
constexpr std::size_t kStrokeGlyphs = 101;
constexpr int kFirstStrokeCode = 32;
constexpr int kPerRow = 16;
constexpr int kBitmapCell = 12;  // an 8 × 8 glyph and a gap of 4
constexpr int kStrokeCellWidth = 40;
constexpr int kStrokeCellHeight = 48;
constexpr int kStrokeScale = 16;

// The lines are views into `text`, which must outlive them. Empty lines at the end are dropped;
// inner ones stay, because a line's position decides its glyph.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::optional<long> numberOf(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    // Wider than a word on purpose: 70000 still counts as a number and gets a message naming its
    // line, instead of turning the file into a stroke font.
    long value = 0;
    const auto [at, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (line.empty() || error != std::errc() || at != line.data() + line.size())
        return std::nullopt;
    return value;
}

Decoded<Rendering> bitmapSpecimen(const std::vector<std::string_view>& lines) {
    if (lines.size() > kBitmapNumbers) {
        return Damage{"the bitmap font holds " + std::to_string(lines.size()) +
                      " numbers; a font has 512"};
    }
    // Starts at zero, so the glyphs that a short file does not reach are blank.
    pc::UserGlyphTable table{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long word = *numberOf(lines[i]);
        // Signed and unsigned spellings both pass: -1 and 65535 each give two bytes of 0xFF.
        if (word < -32768 || word > 65535) {
            return Damage{"line " + std::to_string(i + 1) + " of the bitmap font is not a word"};
        }
        // Each word holds two glyph rows, low byte first: 258 gives 2, then 1.
        table[2 * i] = static_cast<std::uint8_t>(word & 0xFF);
        table[2 * i + 1] = static_cast<std::uint8_t>((word >> 8) & 0xFF);
    }
    constexpr int kGlyphs = 128;
    pc::IndexedFrame sheet =
        blankPaperFrame(kPerRow * kBitmapCell + 4, kGlyphs / kPerRow * kBitmapCell + 4);
    for (int glyph = 0; glyph < kGlyphs; ++glyph) {
        // Glyph 17 sits in column 1 of row 1, so left and top are both 4 + 12 = 16.
        const int left = 4 + glyph % kPerRow * kBitmapCell;
        const int top = 4 + glyph / kPerRow * kBitmapCell;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if ((table[glyph * 8 + row] >> (7 - column) & 1) == 0) continue;
                sheet.indices[static_cast<std::size_t>(top + row) * sheet.width + left + column] =
                    1;
            }
        }
    }
    return Rendering{std::move(sheet), {}};
}

Decoded<Rendering> strokeSpecimen(const std::vector<std::string_view>& lines) {
    if (lines.size() > kStrokeGlyphs) {
        return Damage{"the stroke font holds " + std::to_string(lines.size()) +
                      " lines; a font has 101"};
    }
    pc::Display display(pc::ScreenMode::kEga640);
    pc::Graphics graphics(display);
    for (std::size_t glyph = 0; glyph < lines.size(); ++glyph) {
        const int column = static_cast<int>(glyph) % kPerRow;
        const int row = static_cast<int>(glyph) / kPerRow;
        // Set afresh for each glyph, so that nothing one string changes here carries over to the
        // next.
        graphics.turtle() = {kStrokeScale, 0, 15};
        // The pen starts where a line of text starts a character: at the left, on its foot.
        graphics.setLastPoint(column * kStrokeCellWidth + 4,
                              row * kStrokeCellHeight + kStrokeCellHeight * 3 / 4);
        try {
            graphics.draw(lines[glyph]);
        } catch (const pc::DosError&) {
            // The 34th line is glyph 33, so it is reported as code 65.
            return Damage{"the stroke of code " + std::to_string(kFirstStrokeCode + glyph) +
                          " (line " + std::to_string(glyph + 1) +
                          ") is not a turtle command string"};
        }
    }
    const std::vector<std::uint8_t> colours = display.activePageColours();
    pc::IndexedFrame sheet = blankPaperFrame(display.width(), display.height());
    // Any colour but 0 becomes ink, so the sheet has two values only.
    for (std::size_t i = 0; i < colours.size(); ++i) sheet.indices[i] = colours[i] != 0;
    return Rendering{std::move(sheet), {}};
}

}  // namespace

Decoded<Rendering> renderFontSpecimen(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty()) return Damage{"the font file is empty"};
    bool numbers = true;
    for (std::string_view line : lines) numbers = numbers && numberOf(line).has_value();
    return numbers ? bitmapSpecimen(lines) : strokeSpecimen(lines);
}

}  // namespace kv::render
