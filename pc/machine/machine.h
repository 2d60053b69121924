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
    std::filesystem::path printerSink;  // empty: directory / "LPT1.PRN"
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
    // Reads a line at the cursor with echo in the text colour: printable keys are shown and
    // kept (up to `maxLength`), Backspace takes the last one back, Enter ends.  Other keys
    // are ignored.  The cursor is left after the text.  `asTyped`, when given, turns each key
    // into the one the line takes (a question that accepts Alt+letter as the letter).
    std::string readLine(std::size_t maxLength = 254,
                         const std::function<Key(Key)>& asTyped = nullptr);
    // The same, except that Esc leaves the line: nothing comes back.
    std::optional<std::string> readLineOrEsc(std::size_t maxLength = 254,
                                             const std::function<Key(Key)>& asTyped = nullptr);

    void tone(double frequency, double ticks);
    void wait(double seconds);
    ClockReading now() const { return frontEnd_.now(); }

private:
    std::optional<std::string> readLineUntil(std::size_t maxLength, bool escLeaves,
                                             const std::function<Key(Key)>& asTyped);
    // Blanks the cell of the last character readLine echoed (under the cursor, or the one
    // before it) and moves the cursor there.
    void eraseLastEcho(bool underCursor);

    FrontEnd& frontEnd_;
};

}  // namespace kv::pc
