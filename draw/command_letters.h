#pragma once

#include "draw/draw_session.h"

namespace kv {

// A command letter typed at the menu (either case), after the undo copy is taken: the tools
// L D F C E R B P T, the mouse on (M) and off (A), help (H), free memory (X), the version
// (V), the programs menu (G), the screen print (S), quit (Q or Esc) and the command summary
// panel (Enter).  Anything else sounds 4000 Hz and shows the menu again.
void runCommandLetter(DrawSession& draw, char letter);

// The undo copy of the picture without the cursor; the anchor becomes the cursor.
void takeUndoCopy(DrawSession& draw);

}  // namespace kv
