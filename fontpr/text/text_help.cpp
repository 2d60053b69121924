/*
 * Shows one fixed page of help over the picture and waits for the space bar. The picture is copied
 * first, the page is written on a cleared screen, and the copy is put back last, so text entry can
 * go on where it stopped.
 */
#include "fontpr/text/text_help.h"

#include <array>
#include <string_view>

#include "shared/pictures/picture_copy.h"

namespace kv {

namespace {
// Each entry fills one screen row, so a longer list pushes the closing prompt further down.
constexpr std::array<std::string_view, 18> kHelpLines{
    "KELVANTOR-II Text display.",
    "All fonts (0 to 7) are available.",
    "CGA colour change use ALT/Colour keys: (RGYMCWB).",
    "EGA colour change use ALT/T  (Step through 15 colours)",
    "Screen colour is altered with ALT/S.",
    "Arrow keys can be used to reposition the start of the next character.",
    "Press <Ent> to start on next line. This is automatic at the edge of the screen.",
    "To reduce the current increment, use ALT/Number keys (along top).",
    "End text input with Esc key.",
    "Function keys 1 to 7 are active only when displayed.",
    "(Keys 8-10 can be used when entering text for: - + = symbols in groups of 6.)",
    "FONTS 0, 1, 2 and 3:  These may be entered as Normal, High, Wide or Both,",
    "and either Horizontal or Vertical.",
    "FONTS 4 to 7 may be scaled from 1 to 10, with fixed or proportional spacing.",
    "If proportional is selected, text may be entered at any angle between 0 & 360.",
    "The cursor dot is not displayed in proportional mode until an arrow is pressed.",
    "If any angle other than 0 is selected, when the arrow keys are used, the start",
    "point is from the centre of the screen.",
};
}  // namespace

void showTextHelp(FontPrintSession& session) {
    pc::Machine& machine = session.machine;
    // The copy must be taken before the clear below, which wipes the picture.
    const PictureCopy kept(machine.display);
    machine.text.clear();
    int row = 1;
    for (const std::string_view line : kHelpLines) machine.text.putText(row++, 1, line);
    // The 18 lines leave `row` at 19, so the prompt lands on row 20 after one blank row.
    machine.text.putText(row + 1, 1, "Press SPACEBAR to return to screen.");
    // Other keys are read and dropped.
    while (session.input.dialogueKey().code != ' ') {
    }
    kept.restore(machine.display);
}

}  // namespace kv
