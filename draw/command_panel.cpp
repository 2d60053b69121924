/*
 * Draws the command panel over the picture, waits for one answer and puts the picture back before
 * acting on it. The undo copy serves as the saved background, so it is taken with the cursor
 * hidden and before the first box is drawn.
 */
#include "draw/command_panel.h"

#include "draw/command_letters.h"
#include "draw/draw_screen.h"

namespace kv {

namespace {

constexpr int kPanelColumn = 7;

constexpr int kHintColumn = 9;

}  // namespace

void runCommandPanel(DrawSession& draw) {
    pc::Graphics& g = draw.machine.graphics;
    pc::TextScreen& text = draw.machine.text;
    const double k = draw.k();
    draw.cursor.hide(g);
    draw.undo.take(draw.machine.display);
    g.filledBox(39, 8, 304, 168 * k, 0);
    g.box(39, 8, 304, 168 * k, draw.colour());
    g.box(42, 10, 301, 166 * k, draw.colour());
    for (int entry = draw_entry::kPanelFirst; entry <= draw_entry::kPanelLast; ++entry)
        text.putText(kPanelFirstRow + entry - draw_entry::kPanelFirst, kPanelColumn,
                     drawText(draw, entry));
    // Each hint has two lines that lie two entries apart in the prompt table, so the second is at
    // hint + 2.
    const int hint = draw.mouseOn() ? draw_entry::kPanelMouseHint : draw_entry::kPanelKeyHint;
    text.putText(19, kHintColumn, drawText(draw, hint));
    text.putText(20, kHintColumn, drawText(draw, hint + 2));
    std::string answer;
    try {
        // The first column at the screen width asks with the arrow beside the panel.
        answer = draw.input.key({"", "", text.columns(), text.columns(), 0});
    } catch (const CommandAbandoned&) {
        // An abandoned question must clear the panel as well before the exception goes on.
        draw.undo.restore(draw.machine.display);
        throw;
    }
    // This comes before the command runs because runCommandLetter takes a new undo copy, which
    // would otherwise contain the panel.
    draw.undo.restore(draw.machine.display);
    // Enter and answers that are not a single character pick nothing and lead back to the menu.
    if (answer.size() == 1 && answer != kEnterAnswer) return runCommandLetter(draw, answer.front());
    showMenu(draw);
}

}  // namespace kv
