/*
 * Turns the bytes sent to a printer back into page records and then into pixels, for a small set
 * of Epson and PCL commands. Each decoder walks the stream once through a Reader and collects
 * strips or rows; epsonPixels and pclPixels then lay these out as a bitmap stored row by row. At
 * an unknown or cut-off command a decoder stops, clears `complete` and returns what it has read so
 * far, so callers should check that flag before they use the pixels.
 */
#include "tests/fontpr/printer_stream_decoder.h"

#include <cctype>

namespace kv::printer_decoding {

namespace {

constexpr char kEsc = 27;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    // next(), peek() and take() do not check for the end themselves, so a caller asks atEnd() or
    // has() first. The subtraction relies on at_ staying within the bytes.
    bool has(std::size_t n) const { return bytes_.size() - at_ >= n; }
    std::uint8_t next() { return static_cast<std::uint8_t>(bytes_[at_++]); }
    std::uint8_t peek() const { return static_cast<std::uint8_t>(bytes_[at_]); }
    std::string_view take(std::size_t n) {
        const std::string_view part = bytes_.substr(at_, n);
        at_ += n;
        return part;
    }
    // A decimal number and the letter after it, as PCL writes its parameters.
    std::optional<std::pair<int, char>> numberAndLetter() {
        int value = 0;
        bool digits = false;
        while (!atEnd() && std::isdigit(peek())) {
            value = value * 10 + (next() - '0');
            digits = true;
        }
        // "300R" gives 300 and R. Without a digit, or with no letter after the digits, there is no
        // parameter, and digits already read are not put back.
        if (!digits || atEnd()) return std::nullopt;
        return std::pair{value, static_cast<char>(next())};
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

EpsonPage decodeEpson(std::string_view stream) {
    EpsonPage page;
    Reader in(stream);
    std::string text;
    const auto endText = [&] {
        // Empty lines before the first graphics strip are dropped. After it they are kept, so the
        // line end that follows a strip adds an entry even when no text was printed.
        if (!page.lines.empty() || !text.empty()) page.texts.push_back(text);
        text.clear();
    };
    while (!in.atEnd()) {
        const std::uint8_t byte = in.next();
        if (byte != kEsc) {
            if (byte == '\n') {
                endText();
            } else if (byte != '\r') {
                text += static_cast<char>(byte);
            }
            continue;
        }
        if (in.atEnd()) return page.complete = false, page;
        const char command = static_cast<char>(in.next());
        if (command == '@') {
            ++page.resets;
        } else if (command == '3' && in.has(1)) {
            page.lineSpacing = in.next();
        } else if ((command == 'K' || command == 'L') && in.has(2)) {
            // The low byte is read in a statement of its own because the operands of + may be
            // evaluated in either order. Bytes 94 and 1 give 94 + 256 = 350 columns.
            const int low = in.next();
            const int count = low + 256 * in.next();
            // A strip cut short is not added to the page at all.
            if (!in.has(static_cast<std::size_t>(count))) return page.complete = false, page;
            const std::string_view data = in.take(static_cast<std::size_t>(count));
            page.lines.push_back({command, {data.begin(), data.end()}});
        } else {
            return page.complete = false, page;
        }
    }
    if (!text.empty()) page.texts.push_back(text);
    return page;
}

// Each strip covers 8 screen columns and runs from the bottom of the screen to the top, so the
// picture lies sideways on the paper. Bit 3 of strip 2, counted from the top bit, is x = 19, and
// its first byte is the lowest screen row. `repeats` is how many times each byte was sent; the
// first of each group is read.
std::vector<bool> epsonPixels(const EpsonPage& page, int width, int height, int repeats) {
    std::vector<bool> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t strip = 0; strip < page.lines.size(); ++strip) {
        const std::vector<std::uint8_t>& columns = page.lines[strip].columns;
        for (int up = 0; up < height; ++up) {
            const auto at = static_cast<std::size_t>(up * repeats);
            // A strip shorter than the screen is high leaves the pixels above its end unlit.
            if (at >= columns.size()) break;
            const int y = height - 1 - up;
            for (int dot = 0; dot < 8; ++dot) {
                const int x = static_cast<int>(strip) * 8 + dot;
                if (x < width && (columns[at] & (0x80 >> dot)) != 0) {
                    pixels[static_cast<std::size_t>(y) * width + x] = true;
                }
            }
        }
    }
    return pixels;
}

PclPage decodePcl(std::string_view stream) {
    PclPage page;
    Reader in(stream);
    // An offset holds for the next row alone: it is cleared once that row is stored, and a row
    // without one gets 0.
    std::optional<int> position;
    while (!in.atEnd()) {
        const std::uint8_t byte = in.next();
        if (byte == '\f') {
            ++page.formFeeds;
            continue;
        }
        if (byte != kEsc || in.atEnd()) return page.complete = false, page;
        const char group = static_cast<char>(in.next());
        if (group == 'E') {
            page.reset = true;
            continue;
        }
        if (group != '*' || !in.has(1)) return page.complete = false, page;
        const char kind = static_cast<char>(in.next());
        // The raster end has no number before its letter, so it is taken here, before
        // numberAndLetter() would reject it. The raster start, with its number, passes on to the
        // branches below.
        if (kind == 'r' && in.has(1) && in.peek() == 'B') {
            in.next();
            page.rasterEnded = true;
            continue;
        }
        const auto parameter = in.numberAndLetter();
        if (!parameter) return page.complete = false, page;
        const auto [value, letter] = *parameter;
        if (kind == 't' && letter == 'R') {
            page.resolution = value;
        } else if (kind == 'r' && letter == 'A') {
            page.rasterStarted = true;
        } else if (kind == 'b' && letter == 'X') {
            position = value;
        } else if (kind == 'b' && letter == 'W' && in.has(static_cast<std::size_t>(value))) {
            // The row's bytes are taken by count, so a value in the picture that equals ESC or a
            // form feed is not mistaken for a command.
            page.rows.push_back({position.value_or(0), std::string(in.take(value))});
            position.reset();
        } else {
            return page.complete = false, page;
        }
    }
    return page;
}

// The height is the number of rows, and x = 0 is the first dot of a row whatever its offset. Pixel
// x = 10 is bit 0x20 of byte 1; pixels beyond a short row stay unlit.
std::vector<bool> pclPixels(const PclPage& page, int width) {
    std::vector<bool> pixels(static_cast<std::size_t>(width) * page.rows.size());
    for (std::size_t y = 0; y < page.rows.size(); ++y) {
        const std::string& bytes = page.rows[y].bytes;
        for (int x = 0; x < width && static_cast<std::size_t>(x / 8) < bytes.size(); ++x) {
            const auto byte = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(x / 8)]);
            pixels[y * width + x] = (byte & (0x80 >> (x % 8))) != 0;
        }
    }
    return pixels;
}

}  // namespace kv::printer_decoding
