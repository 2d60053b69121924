/*
 * Drives the drawing screen: each pass polls the keyboard and the mouse and turns what it finds
 * into a cursor move, a tool action or a command. The session's tool pointer decides what a key
 * means, since letters start commands only while it is empty. Fix, pen, plus and minus reach the
 * tool through toolKey, which also swaps in a following tool or closes a finished one. The loop
 * runs until a command sets the session's ended flag.
 */
#include "draw/main_loop.h"

#include "draw/command_letters.h"
#include "draw/cursor_moves.h"
#include "draw/draw_errors.h"
#include "draw/draw_screen.h"
#include "draw/function_commands.h"
#include "draw/mouse_control.h"
#include "shared/menu/colour_keys.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kFullIncrement = 640;
constexpr int kMenuFirstColumn = 8;
constexpr int kMenuLastColumn = 36;

struct Step {
    int dx;
    int dy;
};

// Gives only the direction, with y growing downwards; the caller multiplies it by the increment.
// PgUp at increment 8 thus moves 8 right and 8 up. No value means the scan code may still have
// another meaning.
std::optional<Step> cursorStep(std::uint8_t scanCode) {
    switch (scanCode) {
        case pc::scan::kHome: return Step{-1, -1};
        case pc::scan::kUp: return Step{0, -1};
        case pc::scan::kPgUp: return Step{1, -1};
        case pc::scan::kLeft: return Step{-1, 0};
        case pc::scan::kRight: return Step{1, 0};
        case pc::scan::kEnd: return Step{-1, 1};
        case pc::scan::kDown: return Step{0, 1};
        case pc::scan::kPgDn: return Step{1, 1};
        default: return std::nullopt;
    }
}

void setIncrement(DrawSession& draw, int increment) {
    draw.state.drawing.increment = increment;
    showStatusLine(draw);
}

void colourKey(DrawSession& draw, std::uint8_t scanCode) {
    applyColourKey(draw.machine, draw.state, scanCode);
    sound(draw.machine, tones::kAcknowledge);
    // The new colour is already in the state here, so the tool can redraw with it. The cursor is
    // hidden meanwhile because its exclusive-or image would otherwise mix with the drawing.
    if (draw.tool) withCursorHidden(draw, [&] { draw.tool->colourChanged(); });
    showStatusLine(draw);
}

// Tab: the menu line over the main menu; the letter chosen is taken as typed.
void chooseFromMenu(DrawSession& draw) {
    const std::string line = std::string(kDrawTitle) + drawText(draw, draw_entry::kMainMenu);
    const std::string answer = draw.input.key({line, "", kMenuFirstColumn, kMenuLastColumn, 0});
    showMenu(draw);
    // Only an answer of one character is run, and the menu goes back first so that the command's
    // own prompts are drawn after it.
    if (answer.size() == 1) runCommandLetter(draw, answer.front());
}

void handleExtendedKey(DrawSession& draw, std::uint8_t scanCode) {
    if (const auto step = cursorStep(scanCode)) {
        const double increment = draw.state.drawing.increment;
        return moveCursorBy(draw, step->dx * increment, step->dy * increment);
    }
    if (scanCode == pc::scan::kCtrlHome) {
        draw.mouseSuspended = true;
        return;
    }
    if (scanCode == pc::scan::kCtrlEnd) {
        draw.mouseSuspended = false;
        return;
    }
    // Ten scan codes in a row set the increments 1 to 10; the last, kAlt1 + 9, gives 10, which no
    // plain digit does.
    if (scanCode >= pc::scan::kAlt1 && scanCode < pc::scan::kAlt1 + 10) {
        return setIncrement(draw, scanCode - pc::scan::kAlt1 + 1);
    }
    if (pc::scan::letterOfAlt(scanCode) != 0) return colourKey(draw, scanCode);
    if (scanCode == pc::scan::kShiftTab && !draw.tool) return chooseFromMenu(draw);
}

void toolKey(DrawSession& draw, const std::function<void(Tool&)>& action) {
    if (!draw.tool) return;
    withCursorHidden(draw, [&] { action(*draw.tool); });
    // A following tool waits in nextTool until the action has returned, because replacing the tool
    // from inside its own method would destroy it while it runs. toolDone is tested last and
    // cleared before the menu returns, so it cannot close the next tool as well.
    if (draw.nextTool) draw.tool = std::move(draw.nextTool);
    if (draw.toolDone) {
        draw.toolDone = false;
        backToMenu(draw);
    }
}

}  // namespace

void moveCursorBy(DrawSession& draw, double dx, double dy) {
    moveCursorTo(draw, draw.cursor.x + dx, draw.cursor.y + dy);
}

void endTool(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    // The tool may still draw here, as the shadowed frame does, so this comes before the menu.
    if (draw.tool) draw.tool->end();
    backToMenu(draw);
}

void handleMainKey(DrawSession& draw, const pc::Key& key) {
    if (key.isExtended()) return handleExtendedKey(draw, key.scan);
    const char c = static_cast<char>(key.code);
    // Digits and "=" are taken before the tool is looked at, so they work in the middle of a shape
    // too.
    if (c >= '1' && c <= '9') return setIncrement(draw, c - '0');
    if (c == '0') return setIncrement(draw, kFullIncrement);
    if (c == '=') return runFunctionCommand(draw, draw.input.dialogueKey());
    if (draw.tool) {
        if (c == ' ') return toolKey(draw, [](Tool& tool) { tool.fix(); });
        if (key.code == pc::kEsc) return endTool(draw);
        if (c == '/') return toolKey(draw, [](Tool& tool) { tool.togglePen(); });
        if (c == '+') return toolKey(draw, [](Tool& tool) { tool.plus(); });
        if (c == '-') return toolKey(draw, [](Tool& tool) { tool.minus(); });
        // Other keys stop here, which keeps a letter from starting a command while a tool is
        // active.
        return;
    }
    if (key.code == pc::kTab) return chooseFromMenu(draw);
    runCommandLetter(draw, c);
}

void runMainLoop(DrawSession& draw) {
    while (!draw.ended) {
        runDrawCommand(draw, [&] {
            const std::optional<pc::Key> key = draw.input.pollKey();
            const MouseEvents mouse = pollMouse(draw);
            // A click is handled before a key, and the right button before the left. Each return
            // leaves only the lambda, so the loop goes on with its next pass.
            if (mouse.rightClick) {
                if (draw.tool) return endTool(draw);
                return runCommandLetter(draw, '\x1b');
            }
            if (mouse.leftClick) {
                if (draw.tool) return toolKey(draw, [](Tool& tool) { tool.fix(); });
                return runCommandLetter(draw, '\r');
            }
            if (key) return handleMainKey(draw, *key);
            // Idles only when there was no key, click or movement, so a moving pointer is followed
            // without a pause.
            if (!mouse.moved) draw.machine.frontEnd().idle(draw.machine);
        });
    }
}

}  // namespace kv
