/*
 * Runs the editor from key to key: a key is fetched, sorted into function key, cursor key or
 * character, and applied to the text and the window on it. The screen is then brought up to date,
 * by one line where that is enough and completely after scrolling or a function key. Moves that
 * find no further line report false, and the limit is announced here. The loop ends only when F5
 * is allowed to leave.
 */
#include <algorithm>
#include <string>

#include "pc/input/key.h"
#include "shared/macro/macro.h"
#include "texted/editor_colours.h"
#include "texted/editor_messages.h"
#include "texted/editor_session.h"

namespace kv {

namespace {

namespace em = editor_message;

// The count typed at a "How many lines" prompt: the default for an empty answer, otherwise
// the whole number it starts with, kept within 1 and `most`.
int countOf(std::string_view typed, int fallback, int most) {
    int count = fallback;
    if (!typed.empty()) {
        count = 0;
        for (const char c : typed) {
            if (c < '0' || c > '9') break;
            // Capped at each digit so that a long row of digits cannot overflow: 1000 x 10 + 9
            // falls back to 1000, still above any number of lines.
            count = std::min(count * 10 + (c - '0'), 1000);
        }
    }
    // "12x" gives 12, and "x" gives 0, which is raised to 1. clamp() needs `most` to be at least
    // 1; insertLines() makes sure of that by returning early when there is no room.
    return std::clamp(count, 1, most);
}

}  // namespace

// While the user is asked, the status line keeps showing the time.  The Enter a macro gives
// when it ends is no key of the text: the user's next key is read instead.
pc::Key EditorSession::nextKey() {
    for (;;) {
        // Noted before the key is read, because reading can end the macro. Played before but not
        // after means that this key is the Enter of the ending, and the loop reads again.
        const bool played = macroPlays(state_);
        if (!played) {
            while (!machine_.keyboard.hasKey()) {
                machine_.frontEnd().idle(machine_);
                showStatus();
            }
        }
        const pc::Key key = input_.dialogueKey();
        if (!played || macroPlays(state_)) return key;
    }
}

void EditorSession::edit() {
    redraw();
    for (;;) {
        showStatus();
        // Switched on for the wait and off again before the key is handled, so that the cursor
        // block is not on the screen while rows are redrawn.
        toggleCursor();
        const pc::Key key = nextKey();
        toggleCursor();
        try {
            // A question abandoned inside a command comes up here as an exception; only the prompt
            // row is cleared and editing goes on.
            if (handle(key)) return;
        } catch (const CommandAbandoned&) {
            clearPromptRow();
        }
    }
}

bool EditorSession::handle(pc::Key key) {
    // Kept to see whether the key scrolled the window; only then are all rows drawn again.
    const int top = window_.top();
    if (key.isExtended() && key.scan >= pc::scan::kF1 && key.scan <= pc::scan::kF10) {
        return handleFunctionKey(key.scan - pc::scan::kF1 + 1);
    }
    if (key.isExtended()) {
        handleCursorKey(key.scan);
    } else if (key.code == pc::kEnter) {
        if (!window_.enter()) limitReached();
    } else if (key.code == pc::kBackspace) {
        window_.left();
    } else {
        type(static_cast<char>(key.code));
    }
    if (window_.top() != top) redraw();
    return false;
}

void EditorSession::type(char c) {
    const int line = window_.line();
    const int column = window_.column();
    if (insertMode_ && column == TextLines::kWidth) {
        // The character does not fit: the cursor goes on to the next line, out of insert mode.
        sound(machine_, kLineEndBeep);
        insertMode_ = false;
        showNote("Overtype mode.");
        if (!window_.toNextLine()) limitReached();
        return;
    }
    // Must come before the cursor moves on, since the column of the first non-blank character sets
    // where the next Enter goes.
    window_.noteTyped(c);
    if (insertMode_) {
        text_.insert(line, column, c);
    } else {
        text_.overtype(line, column, c);
    }
    // Drawn before right(), which may move to another row. In overtype at column 76 the character
    // is stored first, and right() then goes on as Enter does.
    showLine(window_.row());
    if (!window_.right()) limitReached();
}

bool EditorSession::handleFunctionKey(int number) {
    switch (number) {
        case 1: showHelp(); break;
        case 2: changeDrive(); break;
        case 3: insertLines(); break;
        case 4: deleteLines(); break;
        case 5:
            if (offerToSave()) return true;
            break;
        case 6: window_.first(); break;
        case 7: window_.last(); break;
        case 8: print(); break;
        case 9: readFile(); break;
        case 10: saveFile(); break;
        default: break;
    }
    // Prompts and the help screen write over the window, so it is redrawn even when the command
    // changed nothing.
    redraw();
    return false;
}

void EditorSession::handleCursorKey(std::uint8_t scan) {
    namespace sc = pc::scan;
    // Only right and down can run out of lines, so only they set this.
    bool moved = true;
    switch (scan) {
        case sc::kHome: window_.home(); break;
        case sc::kUp: window_.up(); break;
        case sc::kPgUp: window_.pageUp(); break;
        case sc::kLeft: window_.left(); break;
        case sc::kRight: moved = window_.right(); break;
        case sc::kEnd: window_.end(); break;
        case sc::kDown: moved = window_.down(); break;
        case sc::kPgDn: window_.pageDown(); break;
        case sc::kIns:
            insertMode_ = !insertMode_;
            // The two blanks make both notes 14 characters long, so the shorter one covers the
            // longer.
            showNote(insertMode_ ? "Insert mode.  " : "Overtype mode.");
            break;
        case sc::kDel:
            text_.erase(window_.line(), window_.column());
            showLine(window_.row());
            break;
        case sc::kCtrlLeft: window_.toColumn(1); break;
        case sc::kCtrlRight: window_.toColumn(TextLines::kWidth); break;
        case sc::kCtrlEnd:
            text_.eraseToEnd(window_.line(), window_.column());
            showLine(window_.row());
            break;
        case sc::kCtrlPgDn: window_.windowDown(); break;
        case sc::kCtrlHome: window_.first(); break;
        case sc::kCtrlPgUp: window_.windowUp(); break;
        default: break;
    }
    if (!moved) limitReached();
}

void EditorSession::showHelp() {
    machine_.text.hideKeyLine();
    machine_.text.clear();
    machine_.text.setColour(shownColour(machine_.display, editor_colour::kText));
    for (int row = 1; row <= em::kHelpLines; ++row) {
        machine_.text.putText(row, 1, message(em::kFirstHelpLine + row - 1));
    }
    input_.dialogueKey();
}

void EditorSession::insertLines() {
    const int room = TextLines::kMaxLines - text_.count();
    if (room < 1) return limitReached();
    text_.insertBlank(window_.line(), askLineCount(room));
}

void EditorSession::deleteLines() {
    text_.remove(window_.line(), askLineCount(text_.count() - window_.line() + 1));
    window_.reachCursorLine();
}

int EditorSession::askLineCount(int most) {
    return countOf(askLine(" How many lines [1]?"), 1, most);
}

}  // namespace kv
