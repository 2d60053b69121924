/*
 * Carries out the letter typed after "=" and brings the menu back afterwards. An active tool is
 * dropped before its letter acts, and a shorter set of letters applies then than at the menu.
 * Undo, the file list and the resolution switch all work on the session's undo object, so the
 * order of take and restore matters in each of them. A countdown in the session lets undo take
 * back a change of resolution too.
 */
#include "draw/function_commands.h"

#include "draw/draw_errors.h"
#include "draw/draw_help.h"
#include "draw/draw_pictures.h"
#include "draw/draw_screen.h"
#include "draw/programs_menu.h"
#include "shared/files/file_list.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr Tone kToolEnded{3000, 0.1};

// With a tool active the mode flips between 1 and 0, and a 2 becomes 1; at the menu it runs 0, 1,
// 2 and back to 0.
void nextKeyLineMode(DrawSession& draw, bool toolActive) {
    Single& mode = draw.state.infoLevel;
    if (toolActive) {
        mode = mode == 1 ? 0 : 1;
    } else {
        mode = mode >= 2 ? 0 : mode + 1;
    }
    showKeyLineRow(draw);
}

void blankScreen(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    draw.machine.text.clear();
    showMenu(draw);
    showKeyLineRow(draw);
}

// The default drive or folder, as a letter or "\" and a folder name.
void askDefaultPath(DrawSession& draw) {
    SharedState& s = draw.state;
    for (;;) {
        showPrompt(draw, "[Files] Set default A-Z or \\ [" + s.dataDrive + "]:");
        const std::string answer = draw.input.key();
        const char key = keyOf(answer);
        if (answer == kEnterAnswer) return;
        if (key == '\\') {
            const std::string folder = draw.input.line();
            s.dataDrive = s.dataDrive.substr(0, 2) + "\\" + folder + "\\";
            return;
        }
        if (answer.size() == 1 && key >= 'A' && key <= 'Z') {
            s.dataDrive = std::string(1, key) + ":";
            return;
        }
        errorTone(draw);
        showPrompt(draw, "Drive must be A-Z. Press <Ent>");
        draw.machine.readKey();
    }
}

void filesCommand(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    askDefaultPath(draw);
    // The display is copied before the list appears and put back after it, so the picture survives
    // the listing.
    draw.undo.take(draw.machine.display);
    listFilesByType(draw.input, draw.state.dataDrive);
    draw.undo.restore(draw.machine.display);
    showKeyLineRow(draw);
}

bool runAtMenu(DrawSession& draw, char letter) {
    switch (letter) {
        case 'U': undoLastCommand(draw); return true;
        case 'Q': runQuitPrompt(draw); return true;
        case 'H': runDrawHelp(draw, false); return true;
        case 'L': loadDrawingPicture(draw); return true;
        case 'S': saveDrawingPicture(draw); return true;
        case 'B': blankScreen(draw); return true;
        case 'F': filesCommand(draw); return true;
        case 'M': switchCgaResolution(draw); return true;
        // R is accepted without doing anything, so the caller does not sound the refusal tone.
        case 'R': return true;
        case 'K': nextKeyLineMode(draw, false); return true;
        default: return false;
    }
}

// The tool goes without its end() being called, so a shadowed frame gets no closing shadow step
// this way. The carried size is zeroed before the letter acts. A letter not listed, R included,
// still ends the tool but does nothing more.
void runWhileToolActive(DrawSession& draw, char letter) {
    draw.cursor.hide(draw.machine.graphics);
    draw.tool.reset();
    draw.carriedWidth = 0;
    draw.carriedHeight = 0;
    sound(draw.machine, kToolEnded);
    switch (letter) {
        case 'U': draw.undo.restore(draw.machine.display); break;
        case 'Q': return runQuitPrompt(draw);
        case 'H': return runDrawHelp(draw, true);
        case 'F': filesCommand(draw); break;
        case 'K': nextKeyLineMode(draw, true); break;
        default: break;
    }
}

}  // namespace

void runFunctionCommand(DrawSession& draw, const pc::Key& key) {
    // An extended key carries no character, so it becomes a zero that matches none of the letters.
    const char letter = key.isExtended() ? '\0' : static_cast<char>(key.code);
    if (draw.tool) {
        runWhileToolActive(draw, letter);
        return backToMenu(draw);
    }
    if (!runAtMenu(draw, letter)) refusedTone(draw);
    // Once quitting has set ended, the menu must not be drawn again on the cleared screen.
    if (!draw.ended) backToMenu(draw);
}

void undoLastCommand(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    // A switch sets the countdown to 2, and only at 1 is the mode changed back here. That switch
    // takes a copy of its own, so the restore below then brings back the bytes as they stood just
    // before it.
    if (draw.resolutionCountdown == 1) switchCgaResolution(draw);
    draw.undo.restore(draw.machine.display);
}

void switchCgaResolution(DrawSession& draw) {
    SharedState& s = draw.state;
    pc::Display& display = draw.machine.display;
    if (isEga(s)) return errorTone(draw);
    draw.cursor.hide(draw.machine.graphics);
    // The copy carries the picture across the mode change, so take, setMode and restore must stay
    // in this order. A CGA row of 80 bytes is 640 pixels of one bit or 320 pixels of two.
    draw.undo.take(display);
    if (s.screenMaxX == 639) {
        s.screenMaxX = 319;
        s.textColumns = 40;
        s.screenMode = 1;
        display.setMode(pc::ScreenMode::kCga320);
        draw.undo.restore(display);
        display.setColourSelect(static_cast<std::uint8_t>(s.colourSelect320));
    } else {
        s.screenMaxX = 639;
        s.textColumns = 80;
        s.screenMode = 2;
        s.settingTexts[text_setting::kFrameRightColumn] = "80";
        display.setMode(pc::ScreenMode::kCga640);
        draw.undo.restore(display);
        display.setColourSelect(static_cast<std::uint8_t>(s.cgaColour640));
    }
    s.settingNumbers[number_setting::kTextColumns] = static_cast<Single>(s.textColumns);
    s.maxColour = 1;
    draw.resolutionCountdown = 2;
    // The cursor's image is one of the mode's own.
    draw.cursor.build(draw.machine.graphics, static_cast<int>(s.drawing.cursorColour));
    // A cursor beyond the new width goes to the middle: with maxX() at 319, an x of 500 is past
    // 316 and becomes 159.5.
    if (draw.cursor.x > draw.maxX() - 3) draw.cursor.x = draw.maxX() * 0.5;
}

}  // namespace kv
