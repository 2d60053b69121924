#include <optional>

#include "graph/colour/colour_dialogue.h"
#include "graph/colour/colour_drawing.h"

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

// The field a target letter of the first question colours.
Single& targetColour(SharedState& state, char target) {
    switch (target) {
        case 'F': return state.drawingColour;
        case 'S': return state.egaBackground;
        case 'T': return state.egaForeground;
        case 'B': return state.settingNumbers[number_setting::kFillColour];
        default: return state.maxColour;
    }
}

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
    Single& field = targetColour(state, first(target));
    // A letter the question does not offer keeps the target's colour, whose intensity the
    // next question can still lower.
    int colour = colourOfLetter(first(letter)).value_or(colourNumber(field));
    if (first(letter) != 'B') {
        const std::string intensity = input.key(kIntensity);
        // A colour already at half intensity has no lower one.
        if (first(intensity) == 'H' && colour >= kHalfIntensity) colour -= kHalfIntensity;
    }
    field = static_cast<Single>(colour);
    if (first(target) == 'S' || first(target) == 'T') {
        showEgaScreenColours(machine, state);
    }
}

}  // namespace kv::colour_dialogue
