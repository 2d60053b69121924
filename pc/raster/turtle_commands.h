#pragma once

#include <string_view>
#include <vector>

namespace kv::pc {

// One command of the turtle-graphics language, after parsing.
struct TurtleCommand {
    enum class Kind {
        kMoveBy,  // x, y in turtle units: scaled and turned before use
        kMoveTo,  // x, y in pixels
        kScale,   // value: quarter pixels a unit
        kAngle,   // value: degrees, counter-clockwise
        kColour,  // value
    };

    Kind kind;
    int x = 0;
    int y = 0;
    int value = 0;
    bool penUp = false;     // B: move without drawing
    bool comeBack = false;  // N: return to the starting point afterwards
    friend bool operator==(const TurtleCommand&, const TurtleCommand&) = default;
};

// Largest count or coordinate a command takes; larger ones are refused rather than drawn.
inline constexpr int kTurtleNumberLimit = 32767;

// The most pixels one command string may step through, pen up or down: more than any string
// of 255 characters reaches, so that only a string far longer than the language meant (one
// read from a damaged file) is stopped, with error 5, where it would pass the budget.
inline constexpr double kTurtleStepBudget = 1 << 22;

// Parses a whole command string before anything is drawn, so a bad string changes nothing.
// Blanks and ";" between commands are skipped and letters may be lower case.  The B and N
// prefixes wait for the next move.  An unknown command (the execute-string X included), a
// missing or out-of-range number raise error 5.
std::vector<TurtleCommand> parseTurtleCommands(std::string_view text);

}  // namespace kv::pc
