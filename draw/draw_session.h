#pragma once

#include <memory>
#include <optional>
#include <string>

#include "draw/graphic_cursor.h"
#include "draw/tool.h"
#include "draw/undo_copy.h"
#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/patterns/fill_patterns.h"
#include "shared/program/error_handler.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

// The texts the drawing program shows for its keys, which follow whether the mouse is on.
struct DrawLabels {
    std::string exit = "Esc";      // ends a tool
    std::string fix = "SPACEBAR";  // fixes a point
    std::string move = "arrows";   // moves the cursor
    std::string pen = " /";        // toggles a tool's pen
};

// The border the Edge command and the picture save draw: from the bottom-left corner of the
// screen to (width, top).
struct BorderSize {
    double width = 0;
    double top = 0;
};

// Everything one run of the drawing program works with.  What must survive a switch to
// another program lives in the shared state block; this is the program's own.
struct DrawSession {
    DrawSession(pc::Machine& machine, SharedState& state, ProgramHost& host);
    DrawSession(const DrawSession&) = delete;
    DrawSession& operator=(const DrawSession&) = delete;

    pc::Machine& machine;
    SharedState& state;
    ProgramHost& host;
    ProgramInput input;
    ErrorHandler errors;

    GraphicCursor cursor;
    double anchorX = 0;
    double anchorY = 0;
    UndoCopy undo;
    DrawLabels labels;

    std::unique_ptr<Tool> tool;  // the tool the cursor keys draw with; none at the main menu
    // What a tool asks for when it is done with a key: the tool that takes over from it (a
    // block once its corners are fixed), or the end of the command.
    std::unique_ptr<Tool> nextTool;
    bool toolDone = false;
    bool mouseSuspended = false;
    bool mouseConfirmed = false;
    int pointerX = -1;  // where the mouse pointer was at the last look
    int pointerY = -1;
    // Set to 2 by a change of the CGA resolution, counted down at each showing of the menu:
    // while it is 1 an undo changes the resolution back too.
    int resolutionCountdown = 0;

    int lineSize = 0;  // line and frame
    int dotSize = 1;
    int eraserSize = 5;
    BorderSize border;
    // While a block is carried (or a dot drawn), the room it takes right of and below the
    // cursor, which the cursor limits keep on the screen.
    double carriedWidth = 0;
    double carriedHeight = 0;
    std::optional<FillPatterns> patterns;
    bool readSettingsAtStart = false;
    bool ended = false;  // the user quit: the run ends

    // The screen in the drawing program's terms.
    double maxX() const { return state.screenMaxX; }
    double k() const { return state.verticalScale; }
    // 2 on a screen 640 pixels wide, 1 on one 320 wide: keeps shapes square.
    double f() const { return state.screenMaxX > 320 ? 2 : 1; }
    int colour() const;
    int textColumns() const { return state.textColumns; }
    bool mouseOn() const { return state.mouseInUse == 1; }
};

}  // namespace kv
