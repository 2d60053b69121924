/*
 * Turns a turtle command string into a list of TurtleCommand values in one pass from left to
 * right. The loop in parse reads a letter and passes control to a helper that consumes that
 * command's numbers, each moving the shared cursor at_ forward. Scale, angle and colour are not
 * applied here: they keep their place in the list, and moves carry their numbers unscaled and
 * unturned. A bad string raises midway, so the caller gets the whole list or none of it.
 */
#include "pc/raster/turtle_commands.h"

#include <cctype>
#include <optional>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

constexpr int kMaxScale = 255;
constexpr int kMaxAngle = 360;
constexpr int kMaxColour = 255;

struct Direction {
    char letter;
    int x;
    int y;
};

// The eight moves, y growing downwards as on the screen.
constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

const Direction* directionOf(char letter) {
    for (const Direction& direction : kDirections) {
        if (direction.letter == letter) return &direction;
    }
    return nullptr;
}

// Being noreturn, this lets stateCommand end in its default branch without a value to return.
[[noreturn]] void refuse() { raise(err::kIllegalFunctionCall, "Graphics::draw"); }

// A signed whole number as the command string writes it.
struct Number {
    int value;
    // Kept apart from value because "+5" and "5" give the same number, yet M treats them
    // differently.
    bool signed_;  // written with "+" or "-"
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<TurtleCommand> parse() {
        std::vector<TurtleCommand> commands;
        // Both flags outlast a state command: in "BS8U5" the scale is set first and U5 is still a
        // pen-up move. A prefix with no move after it is dropped without an error.
        bool penUp = false;
        bool comeBack = false;
        while (true) {
            skipSeparators();
            if (atEnd()) return commands;
            const char letter = upper(text_[at_++]);
            if (letter == 'B') {
                penUp = true;
                continue;
            }
            if (letter == 'N') {
                comeBack = true;
                continue;
            }
            const Direction* direction = directionOf(letter);
            if (direction == nullptr && letter != 'M') {
                commands.push_back(stateCommand(letter));
                continue;
            }
            TurtleCommand command = direction != nullptr ? step(*direction) : moveTo();
            command.penUp = penUp;
            command.comeBack = comeBack;
            // A prefix covers one move only, so both flags drop as soon as a move has taken them.
            penUp = comeBack = false;
            commands.push_back(command);
        }
    }

private:
    static char upper(char c) {
        // toupper is undefined for negative values other than EOF, which bytes above 127 would be
        // where char is signed.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    bool atEnd() const { return at_ >= text_.size(); }
    // The '\0' past the end is no digit, sign, comma or blank, so the number readers need no end
    // test of their own.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) ++at_;
    }
    void skipSeparators() {
        while (!atEnd() && (isBlank(peek()) || peek() == ';')) ++at_;
    }

    static TurtleCommand move(TurtleCommand::Kind kind, int x, int y) {
        TurtleCommand command{kind};
        command.x = x;
        command.y = y;
        return command;
    }

    // A negative count reverses the direction: "E-3" gives x = -3, y = 3. A bare letter moves one
    // unit.
    TurtleCommand step(const Direction& direction) {
        const int count = optionalNumber().value_or(1);
        return move(TurtleCommand::Kind::kMoveBy, direction.x * count, direction.y * count);
    }

    // M x,y: a sign on x makes the move relative to the current point.
    TurtleCommand moveTo() {
        const Number x = number();
        skipBlanks();
        if (peek() != ',') refuse();
        ++at_;
        const Number y = number();
        // Only the sign on x decides: "M+10,5" moves by (10, 5), while "M10,-5" goes to the point
        // (10, -5).
        return move(x.signed_ ? TurtleCommand::Kind::kMoveBy : TurtleCommand::Kind::kMoveTo,
                    x.value, y.value);
    }

    TurtleCommand stateCommand(char letter) {
        switch (letter) {
            case 'S': return state(TurtleCommand::Kind::kScale, boundedNumber(1, kMaxScale));
            case 'C': return state(TurtleCommand::Kind::kColour, boundedNumber(0, kMaxColour));
            case 'T':
                skipBlanks();
                if (upper(peek()) != 'A') refuse();
                ++at_;
                return state(TurtleCommand::Kind::kAngle, boundedNumber(-kMaxAngle, kMaxAngle));
            default: refuse();
        }
    }

    static TurtleCommand state(TurtleCommand::Kind kind, int value) {
        TurtleCommand command{kind};
        command.value = value;
        return command;
    }

    int boundedNumber(int lowest, int highest) {
        const int value = number().value;
        if (value < lowest || value > highest) refuse();
        return value;
    }

    // The sign is only looked at, not consumed, so that number() reads it again. A sign with no
    // digits after it is therefore refused, not taken as a count of 1.
    std::optional<int> optionalNumber() {
        skipBlanks();
        const char next = peek();
        if (!isDigit(next) && next != '+' && next != '-') return std::nullopt;
        return number().value;
    }

    // Digits beyond the limit are refused as soon as they pass it, so a runaway string of
    // digits never overflows.
    Number number() {
        skipBlanks();
        bool negative = false;
        bool signed_ = false;
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            signed_ = true;
            ++at_;
            skipBlanks();
        }
        if (!isDigit(peek())) refuse();
        int value = 0;
        while (isDigit(peek())) {
            // value is at most 32767 before this line, so the result is at most 327679 and fits an
            // int. For "40000" it reaches 4000, then 40000, and is refused.
            value = value * 10 + (text_[at_++] - '0');
            if (value > kTurtleNumberLimit) refuse();
        }
        return {negative ? -value : value, signed_};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<TurtleCommand> parseTurtleCommands(std::string_view text) {
    return Parser(text).parse();
}

}  // namespace kv::pc
