#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "pc/devices/printer.h"
#include "pc/display/display.h"
#include "pc/files/dos_file_system.h"
#include "pc/input/keyboard.h"
#include "pc/input/mouse.h"
#include "pc/machine/front_end.h"
#include "pc/raster/graphics.h"
#include "pc/text/text_screen.h"

namespace kv::pc {

struct MachineConfig {
    ScreenMode mode = ScreenMode::kEga640;
    std::filesystem::path directory = ".";
    std::map<char, std::filesystem::path> drives;
    std::filesystem::path printerSink;    // empty: directory / "LPT1.PRN"
    std::filesystem::path shippedFolder;  // the suite's own help, font and pattern files
};

// What the line editor starts from.
struct LineEdit {
    std::string typed;  // shown already, before the cursor; the line goes on from it
    std::size_t maxLength = 254;
    bool arrowEnds = false;  // an arrow key ends the line (a name prompt's file selector)
    bool escEnds = false;    // Esc ends the line: the user leaves the question
    // Turns each key into the one the line takes (a question that accepts Alt+letter as the
    // letter); empty: every key as it is.
    std::function<Key(Key)> asTyped;
};

struct EditedLine {
    enum class End { kEnter, kArrow, kEsc };
    std::string text;
    End end = End::kEnter;
};

// The whole emulated PC as the programs see it.  Devices are reached directly; the calls
// here are the ones that wait, and so give the front end its turn.
class Machine {
public:
    Machine(const MachineConfig& config, FrontEnd& frontEnd);

    Display display;
    Graphics graphics;
    TextScreen text;
    Keyboard keyboard;
    Mouse mouse;
    DosFileSystem files;
    Printer printer;

    FrontEnd& frontEnd() { return frontEnd_; }

    // Looks for a key without waiting (the old INKEY$).
    std::optional<Key> pollKey();
    // The same where Esc or a blank breaks into a playing macro, so the front end may offer
    // one of those (FrontEnd::offerBreakKey).
    std::optional<Key> pollBreakKey();
    // Waits for a key, idling while there is none.
    Key readKey();
    // The line editor: reads a line at the cursor with echo in the text colour, going on
    // from `edit.typed` (already shown before the cursor).  Printable keys are shown and kept
    // (up to `edit.maxLength`), Backspace takes the last one back, Enter ends; an arrow key
    // and Esc end it too where `edit` lets them.  Other keys are ignored.  The cursor is left
    // after the text.
    EditedLine editLine(const LineEdit& edit);
    // A line with nothing typed before it, ended by Enter.
    std::string readLine(std::size_t maxLength = 254) {
        return editLine({"", maxLength, false, false, {}}).text;
    }

    void tone(double frequency, double ticks);
    void wait(double seconds);
    ClockReading now() const { return frontEnd_.now(); }

private:
    // Blanks the cell of the last character editLine echoed (under the cursor, or the one
    // before it) and moves the cursor there.
    void eraseLastEcho(bool underCursor);

    FrontEnd& frontEnd_;
};

}  // namespace kv::pc
