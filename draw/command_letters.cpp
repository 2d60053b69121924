/*
 * Carries out one command letter typed at the menu or picked in the command panel. Every letter
 * first takes an undo copy, which also sets the anchor. Letters that toolOf knows then start a
 * tool that stays in draw.tool and follows the cursor, while the rest call their action directly.
 */
#include "draw/command_letters.h"

#include <optional>

#include "draw/command_panel.h"
#include "draw/draw_errors.h"
#include "draw/draw_help.h"
#include "draw/draw_screen.h"
#include "draw/font_text.h"
#include "draw/mouse_control.h"
#include "draw/programs_menu.h"
#include "draw/tools.h"

namespace kv {

namespace {

constexpr int kMouseQuestionFirst = 30;
constexpr int kMouseQuestionLast = 35;
// What the free-memory command shows.  The program's buffers live in the host's memory, which
// does not run short the way a DOS program's 64 KB data segment did, so the figure is fixed.
constexpr int kFreeBytes = 48000;

void waitForKey(DrawSession& draw, std::string_view message) {
    showPrompt(draw, message);
    draw.machine.readKey();
    showMenu(draw);
}

// Until the mouse is confirmed the user is asked about the driver. An N clears both mouse flags in
// the shared state and leaves the mouse off; any other answer switches it on.
void mouseOn(DrawSession& draw) {
    if (draw.mouseOn()) return;
    if (!draw.mouseConfirmed) {
        const std::string answer = draw.input.key({" Is Mouse Driver installed? (N or Y):", "",
                                                   kMouseQuestionFirst, kMouseQuestionLast, 0});
        if (answer == "N") {
            draw.state.drawing.mouseFlag1 = 0;
            draw.state.drawing.mouseFlag2 = 0;
            return showMenu(draw);
        }
    }
    switchMouseOn(draw);
    showMenu(draw);
}

void mouseOff(DrawSession& draw) {
    if (!draw.mouseOn()) return;
    switchMouseOff(draw);
    showMenu(draw);
}

// Gives the start function without calling it, so the caller can hide the cursor first. No value
// means the letter is not one of these tools, and the caller's switch decides.
std::optional<ToolStart> toolOf(char letter) {
    switch (letter) {
        case 'L': return startLine;
        case 'D': return startDot;
        case 'F': return startFrame;
        case 'C': return startCircle;
        case 'R': return startRubout;
        case 'B': return startBlock;
        case 'P': return startPaint;
        default: return std::nullopt;
    }
}

}  // namespace

// The cursor is hidden before the copy, or restoring the copy would bring its shape back. It is
// still hidden on return, so the caller has to show it.
void takeUndoCopy(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    draw.anchorX = draw.cursor.x;
    draw.anchorY = draw.cursor.y;
    draw.undo.take(draw.machine.display);
}

void runCommandLetter(DrawSession& draw, char typed) {
    const char letter = upperCase(std::string(1, typed)).front();
    takeUndoCopy(draw);
    draw.cursor.show(draw.machine.graphics);
    if (const auto tool = toolOf(letter)) {
        // Starting a tool may read or draw pixels under the cursor, as the block tool does when it
        // marks its corner, so the cursor must be off the picture until the tool exists.
        draw.cursor.hide(draw.machine.graphics);
        draw.tool = (*tool)(draw);
        // A start function may return no tool, and then control goes back to the menu.
        if (!draw.tool) backToMenu(draw);
        draw.cursor.show(draw.machine.graphics);
        return;
    }
    switch (letter) {
        case 'E': return runEdge(draw);
        case 'T': return startFontText(draw);
        case 'M': return mouseOn(draw);
        case 'A': return mouseOff(draw);
        case 'H': return runDrawHelp(draw, false);
        case 'X': return waitForKey(draw, std::to_string(kFreeBytes) + " bytes free. <Ent>");
        case 'V': return waitForKey(draw, "V2.9 07-March-1990 <Ent>");
        case 'G': return runProgramsMenu(draw);
        case 'S': return startScreenPrint(draw);
        case 'Q':
        case '\x1b': return runQuitPrompt(draw);
        // The panel calls this function again with the letter picked. It does not pass Enter on,
        // so the two do not call each other without end.
        case '\r': return runCommandPanel(draw);
        default: refusedTone(draw); showMenu(draw);
    }
}

}  // namespace kv
