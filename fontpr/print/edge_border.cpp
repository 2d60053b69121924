/*
 * Asks for the size of a border with a ruler on the screen, then draws the border as lines or with
 * a shadow. The screen is captured before the ruler goes up and put back after the last answer, so
 * neither ruler nor prompts remain in the picture. Screen y runs downward, but the ruler and the
 * height answer count upward from the bottom.
 */
#include "fontpr/print/edge_border.h"

#include <cmath>
#include <optional>
#include <string>

#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr std::uint8_t kDownArrow = 25;

std::string threeDigits(int value) {
    std::string text = std::to_string(value);
    // The size is unsigned, so the test keeps 3 - size from wrapping round for longer numbers; 51
    // becomes " 51".
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

void drawRuler(FontPrintSession& session, double k, int maxX) {
    pc::Machine& machine = session.machine;
    const int columns = machine.text.columns();
    const int colour = drawingColour(session.state);
    for (int row = 3; row <= 23; row += 2) {
        // The height of the text row's lower edge above the screen bottom: with k = 1, row 3 gives
        // 176 and row 23 gives 16.
        const auto value = static_cast<int>((200 - 8 * row) * k);
        machine.text.putText(row, columns - 3, threeDigits(value) + "_");
    }
    machine.graphics.line(maxX, 16, maxX, 183 * k, colour);
    for (int column = 7; column <= columns - 4; column += 4) {
        machine.text.putChar(23, column, kDownArrow, machine.text.colour());
        // Labels a pixel near the middle of the arrow's cell: column 7 spans x 48 to 55 and is
        // marked 51. The last digit stands under the arrow.
        machine.text.putText(24, column - 2, threeDigits(8 * column - 5));
    }
    machine.graphics.line(38, 183 * k, maxX, 183 * k, colour);
}

// A whole number typed, or nothing for an empty answer.
std::optional<int> numberAnswer(FontPrintSession& session, const std::string& prompt) {
    const std::string answer = session.input.askLine(prompt);
    if (answer.empty()) return std::nullopt;
    return static_cast<int>(std::lround(valueOfText(answer)));
}

}  // namespace

void drawEdgeBorder(FontPrintSession& session, BorderKind kind) {
    pc::Machine& machine = session.machine;
    const double k = session.state.verticalScale;
    const int maxX = screenMaxX(machine);
    // Must come before drawRuler, or the ruler would be part of the restored picture.
    const pc::Image undo = machine.graphics.capture(0, 0, maxX, screenMaxY(machine));
    drawRuler(session, k, maxX);

    int width = maxX;
    for (;;) {
        const auto answer =
            numberAnswer(session, "[Edge] Enter border width [" + std::to_string(width) + "]:");
        if (!answer) break;
        width = *answer;
        if (width <= maxX) break;
        // A width beyond the screen is refused with a tone, and the full width is offered again.
        width = maxX;
        sound(machine, tones::kRefusedKey);
    }
    const double bottom = 199 * k;
    // Holds the y of the top edge, not the typed height: with k = 1, an answer of 150 gives 49. An
    // empty answer keeps 0, the full height.
    int height = 0;
    for (;;) {
        const int shown = static_cast<int>(bottom) - height;
        const auto answer =
            numberAnswer(session, "[Edge] Enter border height [" + std::to_string(shown) + "]:");
        if (!answer) break;
        height = static_cast<int>(std::lround(bottom - *answer));
        if (height >= 0) break;
        height = 0;
        sound(machine, tones::kRefusedKey);
    }

    machine.graphics.put(0, 0, undo, pc::PutRule::kReplace);
    const int colour = drawingColour(session.state);
    pc::Graphics& g = machine.graphics;
    if (kind == BorderKind::kLine) {
        g.box(0, bottom, width, height, colour);
        g.box(1, 198 * k, width - 1, height + 1, colour);
        if (k == 1 && width > 319) {
            g.filledBox(0, height, 4, bottom, colour);
            g.filledBox(width, height, width - 4, bottom, colour);
        }
    } else {
        // The frame stops 8 pixels short of the right edge and 5 k short of the bottom. The two
        // bars fill those strips, starting 8 pixels in and 5 k down, which sets the shadow off
        // from the frame.
        g.box(0, 194 * k, width - 8, height, colour);
        g.filledBox(8, bottom, width, 194 * k, colour);
        g.filledBox(width - 8, height + 5 * k, width, 194 * k, colour);
    }
}

}  // namespace kv
