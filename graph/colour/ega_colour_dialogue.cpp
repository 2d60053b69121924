#include <optional>

#include "graph/colour/colour_dialogue_steps.h"
#include "graph/colour/colour_number.h"

namespace kv::colour_dialogue {

namespace {

const MenuQuestion kWhatToColour{"[Alter Colour] Background Column Frame Graph Screen Text", "", 16,
                                 53, 0};
const MenuQuestion kColumnFill{"[Column] Colour_fill Patterns", "", 10, 22, 0};
const MenuQuestion kColour{"Enter colour: (B C G L M R W Y)", "", 16, 30, 0};
const MenuQuestion kIntensity{"Colour Intensity: Full or Half", "", 19, 27, 0};

constexpr int kHalfIntensity = 8;

// The full-intensity colour of a letter; black has no half intensity.
std::optional<int> colourOfLetter(char letter) {
    switch (letter) {
        case 'B': return 0;
        case 'L': return 9;
        case 'G': return 10;
        case 'C': return 11;
        case 'R': return 12;
        case 'M': return 13;
        case 'Y': return 14;
        case 'W': return 15;
        default: return std::nullopt;
    }
}

char first(const std::string& answer) { return answer.empty() ? '\0' : answer.front(); }

}  // namespace

void askEga(pc::Machine& machine, SharedState& state, ProgramInput& input) {
    showPromptLine(machine, "");
    if (state.monochromeDisplay == 1) state.monochromeDisplay = 0;

    const std::string target = input.key(kWhatToColour);
    if (first(target) == 'C') {
        const std::string fill = input.key(kColumnFill);
        state.settingNumbers[number_setting::kColourFillMode] = first(fill) == 'C' ? 1 : 0;
        return;
    }

    const std::string letter = input.key(kColour);
    // A letter the question does not offer leaves the target's colour as it was.
    const std::optional<int> full = colourOfLetter(first(letter));
    if (!full) return;
    int colour = *full;
    if (colour != 0) {
        const std::string intensity = input.key(kIntensity);
        if (first(intensity) == 'H') colour -= kHalfIntensity;
    }

    const auto value = static_cast<Single>(colour);
    switch (first(target)) {
        case 'F': state.drawingColour = value; break;
        case 'S': state.egaBackground = value; break;
        case 'T': state.egaForeground = value; break;
        case 'B': state.settingNumbers[number_setting::kFillColour] = value; break;
        default: state.maxColour = value; break;
    }
    if (first(target) == 'S' || first(target) == 'T') {
        machine.display.setEgaColours(colourNumber(state.egaForeground),
                                      colourNumber(state.egaBackground));
    }
}

}  // namespace kv::colour_dialogue
