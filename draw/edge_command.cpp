/*
 * Asks for a border and draws it, both for the Edge command and for saving a picture. askBorder
 * stores the size in the session and drawBorder reads it from there, so the last size is offered
 * again next time. runEdge shows a ruler during the questions and removes it through the undo
 * copy, which then still holds the picture without the border.
 */
#include <cmath>

#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"
#include "pc/core/item_grammar.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kKindFirst = 8;
constexpr int kKindLast = 18;

void drawRuler(DrawSession& draw) {
    pc::TextScreen& text = draw.machine.text;
    pc::Graphics& g = draw.machine.graphics;
    const double k = draw.k();
    const int columns = draw.textColumns();
    for (int row = 3; row <= 23; row += 2) {
        // The label is the height of the row's lower edge above the bottom of the screen: with k
        // at 1, row 3 gives 176 and row 23 gives 16.
        const int value = static_cast<int>((200 - 8 * row) * k);
        std::string field = std::to_string(value);
        // Pads to three characters. The size test keeps the unsigned subtraction from wrapping
        // round on longer numbers.
        field.insert(0, field.size() < 3 ? 3 - field.size() : 0, ' ');
        text.putText(row, columns - 3, field + "_");
    }
    g.line(draw.maxX(), 16, draw.maxX(), 183 * k, draw.colour());
    for (int column = 7; column <= columns - 4; column += 4) {
        text.putChar(23, column, 25, text.colour());
        // The number is the pixel at the middle of the marked column: column 7 covers pixels 48 to
        // 55 and is labelled 51.
        text.putText(24, column - 2, std::to_string(8 * column - 5));
    }
    g.line(38, 183 * k, draw.maxX(), 183 * k, draw.colour());
}

// The width, asked until it is on the screen; empty keeps it.
void askWidth(DrawSession& draw) {
    for (;;) {
        const std::string answer =
            draw.input.askLine("[Edge] Enter border width [" +
                               numberText(static_cast<Single>(draw.border.width)) + "]:");
        if (answer.empty()) return;
        const double width = pc::valueOfText(answer);
        if (width <= draw.maxX()) {
            draw.border.width = width;
            return;
        }
        // The largest width becomes the offered value, so an empty answer to the repeated question
        // accepts it.
        draw.border.width = draw.maxX();
        errorTone(draw);
    }
}

// The height above the bottom, asked until the top is on the screen; empty keeps it.
void askHeight(DrawSession& draw) {
    const double bottom = 199 * draw.k();
    for (;;) {
        // The session keeps the top row, not the height. With k at 1, a height of 150 is stored as
        // 49 and shown as 150 again. The floor matters when 199 * k is not whole: at 1.75 the
        // bottom is 348.25, and 150 is stored as 198.
        const double shown = std::floor(bottom) - draw.border.top;
        const std::string answer = draw.input.askLine(
            "[Edge] Enter border height [" + numberText(static_cast<Single>(shown)) + "]:");
        if (answer.empty()) return;
        const double top = std::round(bottom - pc::valueOfText(answer));
        if (top >= 0) {
            draw.border.top = top;
            return;
        }
        draw.border.top = 0;
        errorTone(draw);
    }
}

}  // namespace

void drawBorder(DrawSession& draw, BorderKind kind) {
    if (kind == BorderKind::kNone) return;
    const bool shadow = kind == BorderKind::kShadow;
    pc::Graphics& g = draw.machine.graphics;
    const double k = draw.k();
    const double w = draw.border.width;
    const double h = draw.border.top;
    const int colour = draw.colour();
    if (shadow) {
        // The box stops short on the right and below to leave room for the shadow. With w 319, h 0
        // and k 1 it ends at x 311 and y 194, and the two strips fill the rest out to 319 and 199.
        g.box(0, 194 * k, w - 8, h, colour);
        g.filledBox(8, 199 * k, w, 194 * k, colour);
        g.filledBox(w - 8, h + 5 * k, w, 194 * k, colour);
        return;
    }
    g.box(0, 199 * k, w, h, colour);
    g.box(1, 198 * k, w - 1, h + 1, colour);
    // Pixels are narrow on a wide 200-line screen, so the sides are filled to 5 pixels to match
    // the horizontal lines.
    if (k == 1 && w > 319) {
        g.filledBox(0, h, 4, 199 * k, colour);
        g.filledBox(w, h, w - 4, 199 * k, colour);
    }
}

BorderKind askBorder(DrawSession& draw) {
    const char kind = askChoice(draw, "[Edge] None Line Shadow", kKindFirst, kKindLast);
    // H counts as a shadow just as S does. Any other answer means no border and leaves the stored
    // size alone.
    if (kind != 'L' && kind != 'S' && kind != 'H') return BorderKind::kNone;
    askWidth(draw);
    askHeight(draw);
    clearPromptRows(draw);
    return kind == 'L' ? BorderKind::kLine : BorderKind::kShadow;
}

void runEdge(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    draw.undo.take(draw.machine.display);
    drawRuler(draw);
    const BorderKind kind = askBorder(draw);
    draw.undo.restore(draw.machine.display);
    drawBorder(draw, kind);
    // The key is awaited before the menu covers the top rows, so the whole border can be seen.
    if (kind != BorderKind::kNone) draw.machine.readKey();
    showMenu(draw);
}

}  // namespace kv
