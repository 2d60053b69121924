#include "shared/menu/colour_keys.h"

#include <optional>
#include <string>

#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kPaletteBit = 0x20;

// What a letter of the colour table sets: the pen, the CGA colour and palette, the EGA colour.
struct ColourLetter {
    char letter;
    std::optional<int> pen;
    std::optional<int> cgaColour;  // -1: the high-resolution colour
    std::optional<int> palette;    // CGA palette the letter selects
    std::optional<int> egaColour;  // -1: the high-resolution colour
};

constexpr int kHiRes = -1;

// Alt+S, Alt+Z and Alt+F do more than this table says and are handled on their own.
constexpr ColourLetter kLetters[] = {
    {'B', 1, 0, std::nullopt, 0},
    {'O', 7, kHiRes, std::nullopt, kHiRes},
    {'P', 8, kHiRes, std::nullopt, kHiRes},
    {'R', 3, 2, 0, 12},
    {'G', 2, 1, 0, 10},
    {'Y', 4, 3, 0, 14},
    {'C', 5, 1, 1, 11},
    {'M', 6, 2, 1, 13},
    {'W', 1, 3, 1, 15},
    {'L', 7, std::nullopt, std::nullopt, 9},
};

const ColourLetter* letterOf(std::uint8_t scanCode) {
    for (const ColourLetter& entry : kLetters) {
        if (pc::scan::altLetter(entry.letter) == scanCode) return &entry;
    }
    return nullptr;
}

bool is(std::uint8_t scanCode, char letter) { return pc::scan::altLetter(letter) == scanCode; }

class ColourKey {
public:
    ColourKey(pc::Machine& machine, SharedState& state) : machine_(machine), s_(state) {}

    void apply(std::uint8_t scanCode) {
        if (scanCode == 0) return;
        if (isEga(s_) && (is(scanCode, 'S') || is(scanCode, 'T'))) return stepEgaColours(scanCode);
        if (!isEga(s_) && s_.screenMaxX == 639 && s_.plotter.output == 0) {
            // A 640-pixel CGA screen has one foreground colour, chosen through the register.
            if (is(scanCode, 'S') || scanCode == pc::scan::kDel) stepCga640Colour();
            return;
        }
        s_.monochromeDisplay = 0;
        if (is(scanCode, 'S') && !isEga(s_) && s_.screenMaxX == 319) {
            stepCga320Background();
        } else if (is(scanCode, 'Z')) {
            monochrome();
        } else if (is(scanCode, 'F')) {
            // The dark shade of a bright colour; CGA colours have none.
            if (isEga(s_)) s_.maxColour -= 8;
        } else if (const ColourLetter* entry = letterOf(scanCode)) {
            setColour(*entry);
        } else {
            sound(machine_, tones::kRefusedKey);
        }
        if (s_.maxColour < 0) s_.maxColour = 3;
    }

private:
    int& pen() { return s_.plotter.currentPen; }

    void setScreenColours() {
        machine_.display.setEgaColours(static_cast<int>(s_.egaForeground),
                                       static_cast<int>(s_.egaBackground));
    }

    void stepEgaColours(std::uint8_t scanCode) {
        if (is(scanCode, 'S')) {
            if (s_.egaBackground > 6) s_.egaBackground = -1;
            s_.egaBackground += 1;
        } else {
            if (s_.egaForeground > 14) s_.egaForeground = 0;
            s_.egaForeground += 1;
        }
        setScreenColours();
        if (is(scanCode, 'T')) pen() = penForForeground(static_cast<int>(s_.egaForeground));
    }

    void stepCga640Colour() {
        s_.cgaColour640 += 1;
        if (s_.cgaColour640 > 15) s_.cgaColour640 = 9;
        machine_.display.setColourSelect(static_cast<std::uint8_t>(s_.cgaColour640));
    }

    // The background runs through colours 0-7 in each palette (with the intensity bit set).
    void stepCga320Background() {
        s_.colourSelect320 += 1;
        machine_.display.setColourSelect(static_cast<std::uint8_t>(s_.colourSelect320));
        if ((s_.colourSelect320 & kPaletteBit) == 0 && s_.colourSelect320 > 22)
            s_.colourSelect320 = 15;
        if ((s_.colourSelect320 & kPaletteBit) != 0 && s_.colourSelect320 > 54)
            s_.colourSelect320 = 47;
    }

    void monochrome() {
        pen() = 1;
        if (isEga(s_)) {
            s_.maxColour = s_.hiResColour;
            s_.drawingColour = 15;
            s_.egaForeground = 15;
            s_.egaBackground = 0;
            setScreenColours();
        } else {
            s_.maxColour = 3;
            s_.palette320 = 1;
            s_.colourSelect320 = 48;
        }
        s_.monochromeDisplay = 1;
    }

    void setColour(const ColourLetter& entry) {
        if (entry.pen) pen() = *entry.pen;
        const std::optional<int> colour = isEga(s_) ? entry.egaColour : entry.cgaColour;
        if (colour)
            s_.maxColour = *colour == kHiRes ? s_.hiResColour : static_cast<Single>(*colour);
        if (!isEga(s_) && entry.palette) selectPalette(*entry.palette);
    }

    void selectPalette(int palette) {
        if (s_.plotter.output != 0) return showPen();
        if (s_.screenMaxX != 319) return;
        int value = s_.colourSelect320;
        if (palette == 0 && value > 46) value -= 32;
        if (palette == 1 && value < 48) value += 32;
        machine_.display.setColourSelect(static_cast<std::uint8_t>(value));
        s_.palette320 = static_cast<Single>(palette);
        s_.colourSelect320 = palette == 0 ? 16 : 48;
    }

    // With plotter output on, the palette letters name the pen instead.  The place is on the
    // right half of an 80-column prompt row; a 40-column screen has no room for it.
    void showPen() {
        constexpr int kRow = 2;
        constexpr int kColumn = 42;
        pc::TextScreen& text = machine_.text;
        const std::string shown =
            s_.plotter.output == 1 ? "PEN" + signedText(static_cast<Single>(pen())) : "      ";
        if (kColumn + static_cast<int>(shown.size()) - 1 > text.columns()) return;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            text.putChar(kRow, kColumn + static_cast<int>(i), static_cast<std::uint8_t>(shown[i]),
                         text.colour());
        }
    }

    pc::Machine& machine_;
    SharedState& s_;
};

}  // namespace

int penForForeground(int colour) {
    switch (colour) {
        case 15: return 1;
        case 10: return 2;
        case 12: return 3;
        case 14: return 4;
        case 11: return 5;
        case 13: return 6;
        case 9: return 7;
        default: return colour >= 1 && colour <= 8 ? 8 : 1;
    }
}

void applyColourKey(pc::Machine& machine, SharedState& state, std::uint8_t scanCode) {
    ColourKey(machine, state).apply(scanCode);
}

}  // namespace kv
