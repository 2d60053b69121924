#include "fontpr/print/epson_output.h"

#include <string>
#include <vector>

namespace kv {

namespace {

constexpr char kEsc = 27;
constexpr std::string_view kLineEnd = "\r\n";
// 24/216 inch: the eight dots of one line touch those of the next.
constexpr std::string_view kLineSpacing =
    "\x1b"
    "3\x18";
constexpr std::string_view kReset = "\x1b@";
constexpr std::string_view kAbortLines = "\r\n\r\nEscape\r\n\r\n";
// A column byte of 13 would read as a carriage return to the printer's line handling, so
// it goes out as 9: the dot of value 4 is dropped.
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kCarriageReturnStandIn = 9;

// What one bit-image line looks like: the graphics command, and how the screen's pixels
// become its columns.
struct StripLayout {
    char command;    // 'K' single density, 'L' double density
    int columns;     // columns of bit image a line
    int repeats;     // how often each column byte goes out
    int stripWidth;  // pixel columns a line covers
    int rowStep;     // screen lines a column byte covers
};

std::string header(const StripLayout& layout) {
    std::string h{kEsc, layout.command};
    h += static_cast<char>(layout.columns % 256);
    h += static_cast<char>(layout.columns / 256);
    return h;
}

bool printStrips(pc::Machine& machine, const StripLayout& layout,
                 const std::function<std::uint8_t(int x, int y)>& columnByte,
                 const StopRequest& stop) {
    pc::Printer& printer = machine.printer;
    printer.open();
    printer.write(kLineSpacing);
    const int maxX = machine.display.width() - 1;
    const int bottom = machine.display.height() - 1;
    for (int x = 0; x + layout.stripWidth - 1 <= maxX; x += layout.stripWidth) {
        std::string line = header(layout);
        for (int y = bottom - layout.rowStep + 1; y >= 0; y -= layout.rowStep) {
            std::uint8_t byte = columnByte(x, y);
            if (byte == kCarriageReturn) byte = kCarriageReturnStandIn;
            line.append(static_cast<std::size_t>(layout.repeats), static_cast<char>(byte));
        }
        line += kLineEnd;
        printer.write(line);
        if (stop && stop()) {
            printer.write(kAbortLines);
            printer.close();
            return false;
        }
    }
    printer.close();
    printer.write(kReset);
    printer.close();
    return true;
}

// The first two data bytes of the 8 x 1 capture at (x, y), OR-ed: on CGA the strip's pixels
// packed in one or two bytes, on EGA the strip in planes 0 and 1.
std::uint8_t capturedColumnByte(const pc::Graphics& graphics, int x, int y) {
    const std::vector<std::int16_t> words = graphics.capture(x, y, x + 7, y).toWords();
    const auto data = static_cast<std::uint16_t>(words.at(2));
    return static_cast<std::uint8_t>((data & 0xFF) | data >> 8);
}

}  // namespace

bool printEpson(pc::Machine& machine, EpsonQuality quality, const StopRequest& stop) {
    const bool tall = machine.display.height() > 200;
    const bool draft = quality == EpsonQuality::kDraft;
    StripLayout layout{'K', 400, 2, 8, 1};
    if (tall) layout = draft ? StripLayout{'K', 350, 1, 8, 1} : StripLayout{'L', 700, 2, 8, 1};
    if (!tall && !draft) layout = {'L', 800, 4, 8, 1};
    return printStrips(
        machine, layout, [&](int x, int y) { return capturedColumnByte(machine.graphics, x, y); },
        stop);
}

void printHalfSize(pc::Machine& machine) {
    const pc::Display& display = machine.display;
    const StripLayout layout{'K', display.height() / 2, 1, 16, 2};
    printStrips(machine, layout,
                [&](int x, int y) {
                    std::uint8_t byte = 0;
                    for (int dot = 0; dot < 8; ++dot) {
                        const int px = x + 2 * dot;
                        const bool lit = display.pixel(px, y) > 0 || display.pixel(px + 1, y) > 0 ||
                                         display.pixel(px, y + 1) > 0 ||
                                         display.pixel(px + 1, y + 1) > 0;
                        if (lit) byte |= static_cast<std::uint8_t>(0x80 >> dot);
                    }
                    return byte;
                },
                {});
}

}  // namespace kv
