#include "draw/draw_program.h"

#include "draw/command_letters.h"
#include "draw/draw_errors.h"
#include "draw/draw_screen.h"
#include "draw/draw_session.h"
#include "draw/main_loop.h"
#include "draw/mouse_control.h"
#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

// The screen mode the block describes, with its colours.
void selectMode(DrawSession& draw) {
    SharedState& s = draw.state;
    pc::Display& display = draw.machine.display;
    display.setMode(screenModeOf(s));
    if (s.screenMaxX == 319) {
        display.setColourSelect(static_cast<std::uint8_t>(s.colourSelect320));
    } else if (!isEga(s)) {
        display.setColourSelect(static_cast<std::uint8_t>(s.cgaColour640));
    } else {
        display.setEgaColours(static_cast<int>(s.egaForeground), static_cast<int>(s.egaBackground));
    }
}

void resetColourForMonochrome(SharedState& s) {
    if (s.monochromeDisplay == 1) s.maxColour = isEga(s) ? s.egaForeground : 3;
}

// A first start of the suite in this program: the settings of the last use from the file.
void readSettings(DrawSession& draw) {
    SharedState& s = draw.state;
    readSettingsFile(draw.machine.files, s);
    fitSettingsToDisplay(s);
    s.macroPlaying = 0;
    draw.readSettingsAtStart = true;
}

void start(DrawSession& draw) {
    SharedState& s = draw.state;
    pc::Machine& machine = draw.machine;
    if (machine.text.keyLineOn()) machine.text.hideKeyLine();
    if (s.switchCode < switch_code::kNormal) readSettings(draw);
    selectMode(draw);
    sound(machine, tones::kAcknowledge);
    resetColourForMonochrome(s);
    if (draw.mouseOn()) switchMouseOn(draw);

    draw.cursor.build(machine.graphics, static_cast<int>(s.drawing.cursorColour));
    showMenu(draw);
    // Nothing carries the cursor across a switch, so every start puts it in the middle.
    draw.cursor.x = draw.maxX() * 0.5;
    draw.cursor.y = 100;
    draw.cursor.previousX = draw.cursor.x;
    draw.cursor.previousY = draw.cursor.y;
    draw.cursor.show(machine.graphics);
    showKeyLineRow(draw);
    draw.input.discardPending();
    draw.border = {draw.maxX(), 0};
}

// What the start leads into: the screen print the graphing program asked for, or the command
// summary panel at the first start of a use of the suite.
void firstCommand(DrawSession& draw) {
    SharedState& s = draw.state;
    if (s.switchCode == switch_code::kScreenPrint) {
        s.switchCode = switch_code::kNormal;
        return runCommandLetter(draw, 'S');
    }
    s.switchCode = switch_code::kFirstStart;
    if (draw.readSettingsAtStart) runCommandLetter(draw, '\r');
}

}  // namespace

void runDrawProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    if (state.switchCode == switch_code::kBare) {
        machine.text.clear();
        return;
    }
    DrawSession draw(machine, state, host);
    runDrawCommand(draw, [&] { start(draw); });
    runDrawCommand(draw, [&] { firstCommand(draw); });
    runMainLoop(draw);
}

}  // namespace kv
