#include <cstdint>
#include <string>

#include "graph/colour/colour_dialogue.h"
#include "pc/input/key.h"
#include "shared/program/tones.h"

namespace kv::colour_dialogue {

namespace {

constexpr int kPaletteBit = 32;
// Successive S presses write these ranges of the colour-select register: background colours
// 0-7 with the intensity bit, in palette 0 or palette 1.
constexpr int kPalette0First = 16;
constexpr int kPalette0Last = 23;
constexpr int kPalette1First = 48;
constexpr int kPalette1Last = 55;
constexpr int kBrightFirst640 = 9;
constexpr int kBrightLast640 = 15;

bool in320(const SharedState& state) { return state.screenMaxX == 319; }

void writeColourSelect(pc::Machine& machine, int value) {
    machine.display.setColourSelect(static_cast<std::uint8_t>(value));
}

void stepBackground320(pc::Machine& machine, SharedState& state) {
    int& select = state.colourSelect320;
    ++select;
    writeColourSelect(machine, select);
    // After the last value of a range the one below its start is kept, so that the next
    // press writes the start again.
    if (select >= kPalette1Last) {
        select = kPalette1First - 1;
        state.palette320 = 1;
    } else if (select >= kPalette0Last && select < kPalette1First) {
        select = kPalette0First - 1;
        state.palette320 = 0;
    }
}

void stepForeground640(pc::Machine& machine, SharedState& state) {
    int& colour = state.cgaColour640;
    colour = colour >= kBrightLast640 ? kBrightFirst640 : colour + 1;
    writeColourSelect(machine, colour);
}

// The 320x200 colour letters: G, R and Y are colours 1-3 of palette 0, C, M and W (and O, P)
// colours 1-3 of palette 1.  A monochrome monitor keeps palette 1, whose three colours show
// as distinct greys, and only loses the palette bit of the register.
void chooseColour320(pc::Machine& machine, SharedState& state, int colour, int palette) {
    state.maxColour = static_cast<Single>(colour);
    int& select = state.colourSelect320;
    if (palette == 0) {
        if (select >= kPalette1First - 1) select -= kPaletteBit;
        state.palette320 = 1;
        if (state.monochromeDisplay == 0) {
            state.palette320 = 0;
            select = kPalette0First;
        }
    } else {
        state.palette320 = 1;
        select = kPalette1First;
    }
    writeColourSelect(machine, select);
}

// The colour question takes Alt+letter as the letter itself (upper case), the way the colour
// keys of the main prompt are typed; every other key is as it is.
pc::Key altLetterAsLetter(pc::Key key) {
    if (!key.isExtended()) return key;
    const char letter = pc::scan::letterOfAlt(key.scan);
    return letter != 0 ? pc::Key::character(static_cast<std::uint8_t>(letter)) : key;
}

}  // namespace

void applyCgaLetter(pc::Machine& machine, SharedState& state, char letter) {
    const bool mode320 = in320(state);
    switch (letter) {
        case 'S':
            if (mode320) return stepBackground320(machine, state);
            return stepForeground640(machine, state);
        case 'B':
        case '0': state.maxColour = 0; return;
        default: break;
    }
    if (mode320) {
        switch (letter) {
            case 'G': return chooseColour320(machine, state, 1, 0);
            case 'R': return chooseColour320(machine, state, 2, 0);
            case 'Y': return chooseColour320(machine, state, 3, 0);
            case 'C': return chooseColour320(machine, state, 1, 1);
            case 'M': return chooseColour320(machine, state, 2, 1);
            case 'W':
            case 'O':
            case 'P': return chooseColour320(machine, state, 3, 1);
            default: break;
        }
    }
    sound(machine, tones::kRefusedKey);
}

void askCga(pc::Machine& machine, SharedState& state, ProgramInput& input) {
    if (state.textColumns == 40) state.settingNumbers[number_setting::kColourFillMode] = 1;
    showPromptLine(machine, "Enter colour (RGYCMWB) OR S:");
    const std::string answer = input.line(altLetterAsLetter);
    if (answer.empty()) return;
    const char c = answer.front();
    applyCgaLetter(machine, state, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

}  // namespace kv::colour_dialogue
