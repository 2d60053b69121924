/*
 * Turns the pattern files' number texts into tables, and a table entry plus a drawing colour into
 * tile bytes. Parsing goes through IntegerReader, which raises a DOS error at the first bad
 * number, so a caller never receives a half-filled table. The table's ega flag later decides how
 * patternTileBytes lays out the bytes, so it must match the parser that filled it.
 */
#include "shared/patterns/fill_patterns.h"

#include <charconv>
#include <string>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"

namespace kv {

namespace {

constexpr int kCgaBytesPerPattern = 8;
constexpr int kEgaRows = 8;
constexpr int kFirstMulticolour = 21;  // V: stored in its own colours on CGA
constexpr int kPlanes = 4;

// Integers separated by blanks, line ends or commas, read in order.
class IntegerReader {
public:
    explicit IntegerReader(std::string_view text) : text_(text) {}

    int next(int low, int high) {
        while (at_ < text_.size() && isSeparator(text_[at_])) ++at_;
        // Ctrl+Z is the DOS end-of-file mark; whatever follows it is ignored.
        if (at_ >= text_.size() || text_[at_] == '\x1a') {
            pc::raise(pc::err::kInputPastEnd, "readFillPatterns");
        }
        int value = 0;
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        // A number too large for int fails in from_chars and is refused like one out of range. It
        // must also end at a separator, so "12x" is an error and not 12.
        if (error != std::errc() || value < low || value > high ||
            (end != last && !isSeparator(*end) && *end != '\x1a')) {
            pc::raise(pc::err::kIllegalFunctionCall, "readFillPatterns");
        }
        at_ += static_cast<std::size_t>(end - first);
        return value;
    }

private:
    static bool isSeparator(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::uint8_t byteFrom(IntegerReader& reader) {
    return static_cast<std::uint8_t>(reader.next(0, 255));
}

}  // namespace

std::optional<int> patternIndex(char letter) {
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return letter - 'A';
}

FillPatterns parseCgaPatterns(std::string_view text) {
    IntegerReader reader(text);
    FillPatterns result;
    for (FillPattern& pattern : result.patterns) {
        pattern.rows = reader.next(1, kCgaBytesPerPattern);
        // All eight bytes are read even when fewer rows are used; stopping at the row count would
        // make the next record start in the wrong place.
        for (std::uint8_t& byte : pattern.bytes) byte = byteFrom(reader);
    }
    return result;
}

FillPatterns parseEgaPatterns(std::string_view text) {
    IntegerReader reader(text);
    FillPatterns result;
    result.ega = true;
    for (FillPattern& pattern : result.patterns) {
        pattern.rows = kEgaRows;
        for (std::uint8_t& byte : pattern.bytes) byte = byteFrom(reader);
    }
    return result;
}

FillPatterns readFillPatterns(const pc::DosFileSystem& files, bool ega) {
    const std::string bytes =
        pc::readFileBytes(files.resolve(ega ? kEgaPatternFile : kCgaPatternFile));
    return ega ? parseEgaPatterns(bytes) : parseCgaPatterns(bytes);
}

std::vector<std::uint8_t> patternTileBytes(const FillPatterns& patterns, int index, int colour) {
    // An index outside 0 to 25 throws std::out_of_range here; a negative one becomes a huge
    // unsigned value and throws too.
    const FillPattern& pattern = patterns.patterns.at(static_cast<std::size_t>(index));
    std::vector<std::uint8_t> bytes;
    if (patterns.ega) {
        // Colour 5 is binary 0101, so each row gives its byte, 0, its byte, 0; eight rows make 32
        // bytes.
        for (int row = 0; row < kEgaRows; ++row)
            for (int plane = 0; plane < kPlanes; ++plane)
                bytes.push_back((colour >> plane) & 1 ? pattern.bytes[row] : std::uint8_t{0});
        return bytes;
    }
    // One-colour pixels are 00 or 01, so multiplying never carries into the neighbouring pixel:
    // 0x55 becomes 0xAA for colour 2 and 0xFF for colour 3.
    const int factor = colour == 1 || index >= kFirstMulticolour ? 1 : colour == 2 ? 2 : 3;
    for (int row = 0; row < pattern.rows; ++row)
        bytes.push_back(static_cast<std::uint8_t>(pattern.bytes[row] * factor));
    return bytes;
}

pc::Tile patternTile(const FillPatterns& patterns, int index, int colour, pc::ScreenMode mode) {
    return pc::Tile::fromBytes(mode, patternTileBytes(patterns, index, colour));
}

}  // namespace kv
