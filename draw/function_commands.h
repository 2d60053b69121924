#pragma once

#include "draw/draw_session.h"
#include "pc/input/key.h"

namespace kv {

// "=" and the letter after it (the function keys type these pairs): undo, quit, help, load
// and save a picture, blank screen, files, resolution, menu and key line.  While a tool is
// active the tool ends first with a 3000 Hz tone, and only U Q H F R K act.
void runFunctionCommand(DrawSession& draw, const pc::Key& letter);

// =U: the undo copy back; while the resolution countdown is 1 the CGA resolution changes
// back first.
void undoLastCommand(DrawSession& draw);

// =M on CGA: the other of the 320x200 and 640x200 modes, showing the same display bytes.
void switchCgaResolution(DrawSession& draw);

}  // namespace kv
