/*
 * Replays a printer byte stream as head movements, collects the dots, then draws them on paged
 * paper. Each byte goes through step(), which moves the head or hands an ESC sequence to escape();
 * bit images end up in bitImage(), which stores the printed columns at the head's place. Drawing
 * waits for the end of the stream, because the pixel size comes from the common divisors of the
 * column widths and pin pitches met. Damage in a command stops the run and nothing is drawn.
 * Position, spacing and columns are kept as state, so one decoder object serves one stream.
 */
#include "render/epson_stream.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "render/byte_reader.h"
#include "render/paper.h"

namespace kv::render {

namespace {

// Head positions are counted in units that every density and pitch divides: 1/1440 inch
// across and 1/1080 inch down.
constexpr int kAcrossPerInch = 1440;
constexpr int kDownPerInch = 1080;
constexpr int kPageWidthInches2 = 17;  // 8.5 inches, in half inches
constexpr int kPageHeightInches = 11;
constexpr int kPageDown = kPageHeightInches * kDownPerInch;
constexpr int kTextStep = kAcrossPerInch / 10;
constexpr int kDownPer216 = kDownPerInch / 216;
constexpr int kDownPer72 = kDownPerInch / 72;
constexpr int kEightPinPitch = kDownPerInch / 72;
constexpr int kTwentyFourPinPitch = kDownPerInch / 180;
constexpr std::uint8_t kEsc = 27;

// One printed column of dots.
struct Column {
    int page;
    int across;          // left edge
    int down;            // top pin
    int width;           // across units
    int pitch;           // down units between pins
    int pins;            // 8 or 24
    std::uint32_t bits;  // top pin in the highest of `pins` bits
};

struct Density {
    int dotsPerInch;
    int bytesPerColumn;
};

// The densities of ESC *, by mode number; mode 0 is what ESC K prints, 1 ESC L, 2 ESC Y,
// 3 ESC Z.
std::optional<Density> densityOfMode(int mode) {
    // Every dotsPerInch here divides 1440, so a column is a whole number of units: 360 gives 4,
    // 144 gives 10. A density added here must do so too, or its columns would drift.
    switch (mode) {
        case 0: return Density{60, 1};
        case 1: return Density{120, 1};
        case 2: return Density{120, 1};
        case 3: return Density{240, 1};
        case 4: return Density{80, 1};
        case 5: return Density{72, 1};
        case 6: return Density{90, 1};
        case 7: return Density{144, 1};
        case 32: return Density{60, 3};
        case 33: return Density{120, 3};
        case 38: return Density{90, 3};
        case 39: return Density{180, 3};
        case 40: return Density{360, 3};
        default: return std::nullopt;
    }
}

class EpsonDecoder {
public:
    explicit EpsonDecoder(std::string_view bytes) : in_(bytes) {}

    Decoded<Rendering> run() {
        while (auto byte = in_.next()) {
            if (auto damage = step(*byte)) return *damage;
        }
        return draw();
    }

private:
    std::optional<Damage> step(std::uint8_t byte) {
        switch (byte) {
            case 13: across_ = 0; return std::nullopt;
            case 10: lineFeed(lineSpacing_); return std::nullopt;
            case 12:
                ++page_;
                down_ = 0;
                across_ = 0;
                return std::nullopt;
            case kEsc: return escape();
            default:
                if (byte < 32) {
                    unknown_.add("control " + byteName(byte));
                } else {
                    // Text leaves no dots; it only moves the head 144 units a character, so that
                    // graphics later on the line keep their place.
                    across_ += kTextStep;
                }
                return std::nullopt;
        }
    }

    // Keeps down_ below kPageDown: a feed of 180 units from 11800 gives 11980, which becomes 100
    // on the next page.
    void lineFeed(int amount) {
        across_ = 0;
        down_ += amount;
        // Paper runs on onto the next page, as a continuous form does.
        while (down_ >= kPageDown) {
            down_ -= kPageDown;
            ++page_;
        }
    }

    std::optional<Damage> escape() {
        // ESC itself has already been read, so one is taken off to report where the command
        // begins.
        const std::size_t start = in_.offset() - 1;
        const auto command = in_.next();
        if (!command) return cutShort(start, "ESC");
        auto parameter = [&]() -> std::optional<int> {
            const auto value = in_.next();
            if (!value) return std::nullopt;
            return *value;
        };
        const std::string name = "ESC " + byteName(*command);
        switch (*command) {
            // 36/216 inch is the spacing a run starts with: 180 units, or six lines an inch.
            case '@': lineSpacing_ = 36 * kDownPer216; return std::nullopt;
            case '0': lineSpacing_ = 27 * kDownPer216; return std::nullopt;
            case '1': lineSpacing_ = 7 * kDownPer72; return std::nullopt;
            case '2': lineSpacing_ = 36 * kDownPer216; return std::nullopt;
            case '3':
            case 'A':
            case 'J': {
                const auto n = parameter();
                if (!n) return cutShort(start, name);
                if (*command == '3') lineSpacing_ = *n * kDownPer216;
                // ESC A 8 gives 8 * 15 = 120 units, the height of eight pins, so successive 8-pin
                // bands meet without a gap.
                if (*command == 'A') lineSpacing_ = *n * kDownPer72;
                if (*command == 'J') {
                    // lineFeed() returns the head to the left edge, but this feed must leave it in
                    // its column, so the place is put back.
                    const int keep = across_;
                    lineFeed(*n * kDownPer216);
                    across_ = keep;
                }
                return std::nullopt;
            }
            case 'K': return bitImage(start, name, 0);
            case 'L': return bitImage(start, name, 1);
            case 'Y': return bitImage(start, name, 2);
            case 'Z': return bitImage(start, name, 3);
            case '*': {
                const auto mode = parameter();
                if (!mode) return cutShort(start, name);
                return bitImage(start, name, *mode);
            }
            default: unknown_.add(name); return std::nullopt;
        }
    }

    std::optional<Damage> bitImage(std::size_t start, const std::string& name, int mode) {
        const auto low = in_.next();
        const auto high = in_.next();
        if (!low || !high) return cutShort(start, name);
        std::optional<Density> density = densityOfMode(mode);
        if (!density) {
            // The columns of an unknown density are stepped over as if one byte each.
            unknown_.add(name + " mode " + std::to_string(mode));
        }
        // The count comes low byte first: 44 and 1 give 44 + 256 = 300 columns.
        const std::size_t columns = *low + 256u * *high;
        const int bytesPerColumn = density ? density->bytesPerColumn : 1;
        const auto data = in_.take(columns * bytesPerColumn);
        if (!data) {
            // A failed take() reads nothing, so remaining() still tells how many columns did
            // arrive.
            return Damage{name + " at byte " + std::to_string(start) + " announces " +
                          std::to_string(columns) + " columns, but the stream ends after " +
                          std::to_string(in_.remaining() / bytesPerColumn)};
        }
        if (!density) return std::nullopt;
        const int width = kAcrossPerInch / density->dotsPerInch;
        const int pins = 8 * bytesPerColumn;
        for (std::size_t c = 0; c < columns; ++c) {
            std::uint32_t bits = 0;
            for (int b = 0; b < bytesPerColumn; ++b) {
                // The first of three bytes holds the top pins, so it ends up in the highest place.
                bits = bits << 8 | static_cast<std::uint8_t>((*data)[c * bytesPerColumn + b]);
            }
            // Blank columns are not stored, but they still move the head.
            if (bits != 0) {
                columns_.push_back({page_, across_, down_, width,
                                    pins == 8 ? kEightPinPitch : kTwentyFourPinPitch, pins, bits});
            }
            across_ += width;
        }
        // Starting from 0 works because gcd(0, n) is n. Densities of 60 and 120 have widths 24 and
        // 12, so a pixel is 12 units wide and a 60-dot column covers two.
        finestWidth_ = std::gcd(finestWidth_, width);
        // When 8 and 24 pins are both used, 15 and 6 give a pixel of 3 units: 8-pin dots are 5
        // pixels high, 24-pin ones 2.
        finestPitch_ = std::gcd(finestPitch_, pins == 8 ? kEightPinPitch : kTwentyFourPinPitch);
        return std::nullopt;
    }

    Damage cutShort(std::size_t start, const std::string& name) const {
        return Damage{"the stream ends inside " + name + " at byte " + std::to_string(start)};
    }

    Rendering draw() {
        // A pixel is a unit every column width and pin pitch used is a whole number of.
        const int across = finestWidth_ == 0 ? kAcrossPerInch / 60 : finestWidth_;
        const int down = finestPitch_ == 0 ? kEightPinPitch : finestPitch_;
        // With 120 dots an inch and 8 pins a page is 12240 / 12 = 1020 by 11880 / 15 = 792 pixels.
        Paper paper(kPageWidthInches2 * kAcrossPerInch / 2 / across, kPageDown / down);
        bool offPaper = false;
        for (const Column& column : columns_) {
            // Text and line feeds can leave the head between pixels; the division moves a dot back
            // to the pixel it starts in.
            const int x1 = column.across / across;
            const int x2 = (column.across + column.width) / across;
            for (int pin = 0; pin < column.pins; ++pin) {
                if ((column.bits >> (column.pins - 1 - pin) & 1) == 0) continue;
                const int top = column.down + pin * column.pitch;
                const int y1 = top / down;
                const int y2 = (top + column.pitch) / down;
                // A dot that runs past the foot of the page is printed on the next one.
                const int page = column.page + y1 / paper.pageHeight();
                // On a page of 792 rows, y1 = 795 is row 3 of the next page.
                const int yInPage = y1 % paper.pageHeight();
                if (!paper.block(page, x1, yInPage, std::max(x2 - x1, 1), std::max(y2 - y1, 1))) {
                    offPaper = true;
                }
            }
        }
        // Listed once, however many dots were lost.
        if (offPaper) unknown_.add("dots off the paper");
        return Rendering{paper.frame(), std::move(unknown_)};
    }

    ByteReader in_;
    UnknownCommands unknown_;
    std::vector<Column> columns_;
    int page_ = 0;
    int across_ = 0;
    int down_ = 0;
    int lineSpacing_ = 36 * kDownPer216;
    // The greatest common divisors of the column widths and pin pitches used.
    int finestWidth_ = 0;
    int finestPitch_ = 0;
};

}  // namespace

Decoded<Rendering> decodeEpsonStream(std::string_view bytes) { return EpsonDecoder(bytes).run(); }

}  // namespace kv::render
