/*
 * Reads the raster graphics of a PCL stream in two stages: PclDecoder walks the bytes and stores
 * each unpacked row with its page, place and resolution, then onPaper() paints the rows. The pixel
 * size depends on all the resolutions used, so painting waits until the stream has been read.
 * Places are counted in kPclUnitsPerInch, and pitch_ is how many of those units one dot takes.
 * Commands set state that later rows pick up, so their order matters. Truncated or malformed
 * commands stop the decoding, while unsupported ones are listed and passed over.
 */
#include "render/pcl_stream.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "render/byte_reader.h"
#include "render/paper.h"

namespace kv::render {

namespace {

// Eight and a half inches; multiplying by 17 before halving keeps the half inch in whole numbers.
constexpr int kPageWidth = kPclUnitsPerInch * 17 / 2;
constexpr int kPageHeight = kPclUnitsPerInch * 11;
constexpr std::uint8_t kEsc = 27;
// The largest value field PCL allows.
constexpr int kLargestValue = 32767;

// One parameterised command: ESC, its family sign, group letter, value and final letter,
// upper-cased.
struct Command {
    char family;
    // 0 when the command has no group letter.
    char group;
    int value;
    char letter;
};

std::string nameOf(const Command& command) {
    std::string name = "ESC ";
    name += command.family;
    if (command.group != 0) name += command.group;
    name += " " + std::to_string(command.value) + command.letter;
    return name;
}

// Unpacks one row of compression mode 1 (count, byte pairs) or 2 (TIFF PackBits).
std::optional<std::string> unpackRow(int mode, std::string_view data) {
    std::string row;
    if (mode == 0) return std::string(data);
    for (std::size_t at = 0; at < data.size();) {
        const int control = static_cast<std::uint8_t>(data[at++]);
        if (mode == 1) {
            // The count is one less than the length, so a 2 and a byte make three copies. A count
            // without its byte makes the row unusable.
            if (at >= data.size()) return std::nullopt;
            row.append(static_cast<std::size_t>(control) + 1, data[at++]);
        } else if (control < 128) {
            // In mode 2 a control of 2 copies the next three bytes as they are, 254 repeats one
            // byte 257 - 254 = 3 times, and 128 does nothing.
            const std::size_t count = static_cast<std::size_t>(control) + 1;
            if (at + count > data.size()) return std::nullopt;
            row.append(data.substr(at, count));
            at += count;
        } else if (control > 128) {
            if (at >= data.size()) return std::nullopt;
            row.append(static_cast<std::size_t>(257 - control), data[at++]);
        }
    }
    return row;
}

class PclDecoder {
public:
    explicit PclDecoder(std::string_view bytes) : in_(bytes) {}

    Decoded<PclRaster> run() {
        while (auto byte = in_.next()) {
            if (*byte == 12) {
                endPage();
            } else if (*byte == kEsc) {
                if (auto damage = escape()) return *damage;
            }
            // Text and line ends print nothing a raster reader could show.
        }
        return std::move(raster_);
    }

private:
    void endPage() {
        ++page_;
        cursorY_ = 0;
        cursorX_ = 0;
        inked_ = false;
    }

    std::optional<Damage> escape() {
        const std::size_t start = in_.offset() - 1;
        const auto family = in_.next();
        if (!family) return cutShort(start);
        // Bytes 33 to 47 open a command with parameters; with another byte the sequence is
        // complete after two.
        if (*family < 33 || *family > 47) {
            if (*family == 'E') {
                // A reset ends the page only when rows were stored on it, so one that opens a
                // stream leaves no empty sheet in front.
                if (inked_) endPage();
                reset();
            } else {
                raster_.unknown.add("ESC " + byteName(*family));
            }
            return std::nullopt;
        }
        char group = 0;
        if (auto g = in_.peek(); g && *g >= 96 && *g <= 126) {
            group = static_cast<char>(*g);
            in_.next();
        }
        // A value and a letter, again and again while the letter is lower case.
        while (true) {
            const auto value = number();
            if (!value)
                return Damage{"a bad or missing number in the command at byte " +
                              std::to_string(start)};
            const auto letter = in_.next();
            if (!letter) return cutShort(start);
            if (*letter < 64 || *letter > 126) {
                return Damage{"a bad command letter " + byteName(*letter) + " at byte " +
                              std::to_string(in_.offset() - 1)};
            }
            // `ESC *b2m40W` is two commands sharing `*b`: the lower-case m sets mode 2 and goes
            // on, the upper-case W takes its 40 bytes and ends. apply() has to run inside the
            // loop, because row data stands between its letter and whatever follows.
            const bool last = *letter < 96;
            const char upper = static_cast<char>(last ? *letter : *letter - 32);
            if (auto damage = apply({static_cast<char>(*family), group, *value, upper}, start)) {
                return damage;
            }
            if (last) return std::nullopt;
        }
    }

    // A value field: an optional sign, digits and an optional fraction, which is dropped.
    std::optional<int> number() {
        if (auto sign = in_.peek(); sign && (*sign == '+' || *sign == '-')) in_.next();
        long value = 0;
        while (auto digit = in_.peek()) {
            if (*digit < '0' || *digit > '9') break;
            value = value * 10 + (*digit - '0');
            // Checked at each digit, so a long run of digits cannot overflow. A field without
            // digits gives 0.
            if (value > kLargestValue) return std::nullopt;
            in_.next();
        }
        if (auto point = in_.peek(); point && *point == '.') {
            in_.next();
            while (auto digit = in_.peek()) {
                if (*digit < '0' || *digit > '9') break;
                in_.next();
            }
        }
        return static_cast<int>(value);
    }

    std::optional<Damage> apply(const Command& command, std::size_t start) {
        const auto is = [&](char family, char group, char letter) {
            return command.family == family && command.group == group && command.letter == letter;
        };
        if (is('*', 't', 'R')) {
            // The remainder is taken before the lower bound is tested, so max() is what prevents a
            // division by 0. A refused resolution leaves the earlier pitch_ in force.
            if (kPclUnitsPerInch % std::max(command.value, 1) != 0 || command.value < 75) {
                raster_.unknown.add(nameOf(command));
            } else {
                pitch_ = kPclUnitsPerInch / command.value;
            }
        } else if (is('*', 'r', 'A')) {
            // The left edge is fixed here; moving the cursor across later does not shift the rows
            // until the next start.
            rasterLeft_ = command.value == 0 ? 0 : cursorX_;
        } else if (is('*', 'r', 'B') || is('*', 'r', 'C')) {
            offset_ = 0;
        } else if (is('*', 'b', 'M')) {
            // An unsupported mode is stored all the same, so that row() drops its data but still
            // moves down, until another mode is set.
            if (command.value > 2) raster_.unknown.add(nameOf(command));
            compression_ = command.value;
        } else if (is('*', 'b', 'X')) {
            offset_ = command.value;
        } else if (is('*', 'b', 'Y')) {
            cursorY_ += command.value * pitch_;
        } else if (is('*', 'p', 'X')) {
            cursorX_ = command.value * 2;
        } else if (is('*', 'p', 'Y')) {
            cursorY_ = command.value * 2;
        } else if (is('*', 'b', 'W')) {
            // Taken by count and not searched for an end, because row bytes may equal ESC or a
            // form feed.
            const auto data = in_.take(static_cast<std::size_t>(command.value));
            if (!data) {
                return Damage{"the raster row at byte " + std::to_string(start) + " announces " +
                              std::to_string(command.value) + " bytes, but only " +
                              std::to_string(in_.remaining()) + " follow"};
            }
            row(*data);
        } else {
            raster_.unknown.add(nameOf(command));
        }
        return std::nullopt;
    }

    void row(std::string_view data) {
        if (compression_ <= 2) {
            if (auto bits = unpackRow(compression_, data)) {
                raster_.rows.push_back({page_, rasterLeft_ + offset_ * pitch_, cursorY_,
                                        kPclUnitsPerInch / pitch_, std::move(*bits)});
                inked_ = true;
            } else {
                raster_.unknown.add("a badly packed row");
            }
        }
        // Moves down even when the row was dropped, so the rows below keep their places.
        cursorY_ += pitch_;
    }

    void reset() {
        pitch_ = kPclUnitsPerInch / 75;
        compression_ = 0;
        offset_ = 0;
        rasterLeft_ = 0;
    }

    Damage cutShort(std::size_t start) const {
        return Damage{"the stream ends inside the command at byte " + std::to_string(start)};
    }

    ByteReader in_;
    PclRaster raster_;
    int page_ = 0;
    bool inked_ = false;
    int pitch_ = kPclUnitsPerInch / 75;
    int compression_ = 0;
    int offset_ = 0;
    int rasterLeft_ = 0;
    int cursorX_ = 0;
    int cursorY_ = 0;
};

// The rows on pages of the finest resolution they use: a row of a coarser one covers
// several pixels.
Rendering onPaper(PclRaster raster) {
    int unit = 0;
    // gcd(0, n) is n, so 0 is a neutral start and remains only when there are no rows. Pitches of
    // 4 and 2 units give a unit of 2, and the coarser dots become 2 × 2 blocks.
    for (const PclRow& row : raster.rows) unit = std::gcd(unit, kPclUnitsPerInch / row.dotsPerInch);
    if (unit == 0) unit = kPclUnitsPerInch / 75;
    Paper paper(kPageWidth / unit, kPageHeight / unit);
    bool offPaper = false;
    for (const PclRow& row : raster.rows) {
        const int scale = kPclUnitsPerInch / row.dotsPerInch / unit;
        for (std::size_t bit = 0; bit < row.dots.size() * 8; ++bit) {
            // The highest bit of a byte is its leftmost dot.
            if ((static_cast<std::uint8_t>(row.dots[bit / 8]) >> (7 - bit % 8) & 1) == 0) continue;
            const int x = row.left / unit + static_cast<int>(bit) * scale;
            // Also false for pages beyond Paper::kMaxPages; however many dots are lost, the list
            // gets one note.
            if (!paper.block(row.page, x, row.top / unit, scale, scale)) offPaper = true;
        }
    }
    if (offPaper) raster.unknown.add("dots off the paper");
    return Rendering{paper.frame(), std::move(raster.unknown)};
}

}  // namespace

Decoded<PclRaster> readPclRaster(std::string_view bytes) { return PclDecoder(bytes).run(); }

Decoded<Rendering> decodePclStream(std::string_view bytes) {
    Decoded<PclRaster> raster = readPclRaster(bytes);
    // Damage anywhere yields no picture, even if rows before it were read.
    if (auto* damage = std::get_if<Damage>(&raster)) return std::move(*damage);
    return onPaper(std::move(std::get<PclRaster>(raster)));
}

}  // namespace kv::render
