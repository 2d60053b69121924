#pragma once

#include <string_view>

#include "draw/draw_session.h"

namespace kv {

// G: "[Graph] Edit_fonts Kelvantor Line Plotter Text-editor"; starts the program chosen.
void runProgramsMenu(DrawSession& draw);
// Q or Esc: "[Quit] Yes to quit Graph or Esc:".
void runQuitPrompt(DrawSession& draw);
// S: the screen print of the font-and-print program.
void startScreenPrint(DrawSession& draw);
// Starts `program` after showing `banner` on row 1; when it is not there the error tone and
// its name + " program not found. Press <Ent>" on row 25, and the drawing goes on.
void startProgram(DrawSession& draw, std::string_view program, std::string_view banner);
// The end of the run: `switchCode` 0, the screen cleared, the settings file written.
void quitSuite(DrawSession& draw);

}  // namespace kv
