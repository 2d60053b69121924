#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pc/machine/machine.h"
#include "shared/menu/menu_choices.h"
#include "shared/shared_state.h"

namespace kv {

// One question of the menu line.
struct MenuQuestion {
    std::string line1;
    // Printed straight after line 1, so in 40 columns a long prompt runs on into row 2.
    std::string line2;
    // Leftmost column of the choices; the screen width selects panel mode, where the caller
    // has printed a panel and an arrow at column 7 of rows 3-17 picks the letter at column 8.
    int firstColumn = 1;
    // Rightmost column of the choices; above the screen width the choices go on into row 2
    // up to column (last - 40).  0 means key only: nothing is shown and one key is read.
    int lastColumn = 0;
    // Where the highlight starts (numeric option lists start on the current value); 0 means
    // the first column.
    int startColumn = 0;
};

struct MenuAnswer {
    // One character, upper-cased: a key typed, or the choice under the highlight.  Enter is
    // 13 and Esc 27.  An extended key is its two characters (0 and the scan code): in key-only
    // mode, and for an Alt+letter colour key on a CGA-class adapter.
    std::string key;
    // On a CGA-class adapter, the scan code of an Alt+letter key that ended the question.
    std::uint8_t colourKey = 0;
};

// Where starting the mouse puts the pointer, and the margins its range keeps free.
struct MouseStart {
    int cursorX = 0;
    int cursorY = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
};

// What the programs show for the mouse buttons once the mouse is on.
struct MouseButtonTexts {
    std::string choose;
    std::string pen;
};

// The hint line of information level 3: for the choice letter under the highlight, the text
// the asking program shows on row 25 (its menu for that choice); empty for none.
using MenuHints = std::function<std::string(std::uint8_t letter)>;

// The menu line: the one-key question of the interactive programs, answered by typing, by
// moving a highlight over the prompt with the cursor keys, or with the mouse.  It reads the
// display fields, `mouseInUse`, the information level and the hint texts from the block, and
// writes the highlight column and the hint flag back (setting numbers 33 and 34).  The hints
// are the program's own; without them the hint line stays blank.
class MenuLine {
public:
    MenuLine(pc::Machine& machine, SharedState& state, MenuHints hints = {});

    MenuAnswer ask(const MenuQuestion& question);

    // Switches the mouse on for every later question (the old mode "O"): nothing is shown
    // and no key is read.
    MouseButtonTexts startMouse(const MouseStart& start);

private:
    class Question;

    pc::Machine& machine_;
    SharedState& state_;
    MenuHints hints_;
};

}  // namespace kv
