/*
 * Starts the other programs of the suite and handles quitting. Each choice first leaves in the
 * shared state what goes with it, such as a sub-command or an origin code, and then passes through
 * startProgram. If the program's file is missing, a report appears and the drawing menu returns.
 * Quitting writes the settings and sets ended, which stops the main loop.
 */
#include "draw/programs_menu.h"

#include <cmath>

#include "draw/draw_errors.h"
#include "draw/draw_screen.h"
#include "shared/program/settings_file.h"

namespace kv {

namespace {

namespace ts = text_setting;

constexpr int kMenuFirst = 10;
constexpr int kMenuLast = 48;
constexpr int kQuitFirst = 8;
constexpr int kQuitLast = 29;

// Before the graphing program or the font editor: the status row cleared and the 640-pixel
// screen's width and columns in the settings the graphing program reads.
void prepareForGraphOrFonts(DrawSession& draw) {
    SharedState& s = draw.state;
    clearStatusRow(draw);
    if (s.screenMaxX == 639) {
        s.settingTexts[ts::kFrameRightPixel] = "639";
        s.settingTexts[ts::kFrameRightColumn] = "80";
    }
}

void startGraph(DrawSession& draw) {
    prepareForGraphOrFonts(draw);
    draw.cursor.hide(draw.machine.graphics);
    // A cursor at 500 goes to 160, while one at 316 or less stays where it is.
    if (draw.cursor.x > 316) draw.cursor.x = 160;
    startProgram(draw, "KVGRAPH", " [Loading GRAPH]");
}

}  // namespace

void startProgram(DrawSession& draw, std::string_view program, std::string_view banner) {
    // The program started finds the suite running, whichever program it is.
    draw.state.switchCode = switch_code::kNormal;
    // Hiding puts the exclusive-or image a second time, so it must come before the rows are
    // cleared or a cross could be left on them.
    draw.cursor.hide(draw.machine.graphics);
    clearPromptRows(draw);
    draw.machine.text.putText(1, 1, banner);
    try {
        draw.host.chain(program);
    } catch (const pc::DosError& error) {
        // Only a missing file is dealt with here; other DOS errors go on to the caller.
        if (error.number() != pc::err::kFileNotFound) throw;
        showDrawReport(draw, programNotFoundMessage(program));
        backToMenu(draw);
    }
}

void runProgramsMenu(DrawSession& draw) {
    const std::string answer = draw.input.key({"[Graph]  Edit_fonts  Kelvantor  Line",
                                               "  Plotter  Text-editor", kMenuFirst, kMenuLast, 0});
    const char letter = keyOf(answer);
    // The entry with the suite's name starts the graphing program, whatever its first letter.
    if (letter == 'G' || letter == 'K') return startGraph(draw);
    if (letter == 'E') {
        prepareForGraphOrFonts(draw);
        // The same program is started with E here, P for printing and F for text on the picture,
        // so the sub-command must be in place before the start.
        draw.state.subCommand = "E";
        draw.state.originCode = origin_code::kFromDraw;
        return startProgram(draw, "KVFONTPR", " [Loading Font Editor]");
    }
    if (letter == 'P') {
        draw.state.subCommand = "SETUP";
        return startProgram(draw, "KVDRAWPL", " [Loading DRAW Plotter driver]");
    }
    if (letter == 'T') {
        draw.state.originCode = origin_code::kFromDraw;
        return startProgram(draw, "KVTEXTED", " [Loading Text Editor]");
    }
    if (letter == 'L') return startProgram(draw, "KVLINE", " [Loading LINE program]");
    // Any other answer starts nothing and only brings the menu back.
    showMenu(draw);
}

void runQuitPrompt(DrawSession& draw) {
    const std::string answer =
        draw.input.key({"[Quit] Yes to quit Graph or Esc:", "", kQuitFirst, kQuitLast, 0});
    if (answer == "Y") return quitSuite(draw);
    // G leaves for the graphing program without writing the settings or setting ended.
    if (answer == "G") return startGraph(draw);
    showMenu(draw);
}

void quitSuite(DrawSession& draw) {
    SharedState& s = draw.state;
    // Set before the write, so the state handed to writeSettingsFile already holds it.
    s.switchCode = switch_code::kBare;
    draw.machine.text.clear();
    // Tries the write until it succeeds or Enter is pressed at the message; any other key makes
    // another attempt. Both ways out set ended, so Enter quits with the settings unsaved.
    for (;;) {
        try {
            writeSettingsFile(draw.machine.files, s);
            break;
        } catch (const pc::DosError&) {
            draw.machine.text.writeRow(pc::TextScreen::kRows,
                                       drawText(draw, draw_entry::kSettingsNotSaved));
            if (draw.machine.readKey().code == pc::kEnter) break;
        }
    }
    draw.ended = true;
}

void startScreenPrint(DrawSession& draw) {
    draw.state.subCommand = "P";
    draw.state.originCode = origin_code::kFromDraw;
    startProgram(draw, "KVFONTPR", " [Loading PRINT]");
}

}  // namespace kv
