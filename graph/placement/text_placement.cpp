#include "graph/placement/text_placement.h"

#include <algorithm>
#include <utility>

#include "graph/placement/text_cursor.h"
#include "graph/placement/text_file_layout.h"
#include "shared/macro/macro.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kArrows = "\x1b\x1a\x18\x19";
constexpr int kCaseMarkColumn = 2;
constexpr int kCursorPixelRows = 2;
constexpr int kPixelsPerColumn = 8;
// The cursor's place is shown in this many columns, so a shorter text covers a longer one.
constexpr std::size_t kPlaceWidth = 16;
constexpr int kPlaceColumn = 60;
constexpr int kNarrowColumns = 40;

// The cursor is the cell's lowest pixel rows inverted: showing it a second time takes it
// away and leaves the graph as it was.
void invertCursor(pc::Machine& machine, const TextCursor& cursor) {
    const int cell = machine.text.cellHeight();
    const int highest = machine.display.geometry().maxColour;
    const int left = (cursor.column - 1) * kPixelsPerColumn;
    for (int y = cursor.row * cell - kCursorPixelRows; y < cursor.row * cell; ++y) {
        for (int x = left; x < left + kPixelsPerColumn; ++x) {
            machine.graphics.pset(x, y, machine.graphics.point(x, y) ^ highest);
        }
    }
}

// Waits for a key with the cursor on show.
pc::Key keyAtCursor(ProgramInput& input, const TextCursor& cursor) {
    pc::Machine& machine = input.machine();
    invertCursor(machine, cursor);
    const pc::Key key = macroPlays(input.state()) ? input.dialogueKey() : machine.readKey();
    invertCursor(machine, cursor);
    return key;
}

void showCaseMark(pc::Machine& machine) {
    machine.text.putText(1, kCaseMarkColumn, caseMark(machine.keyboard.shiftState()));
}

int answerWithin(const std::string& answer, int lowest, int highest) {
    return static_cast<int>(std::clamp(basicInt(valueOfText(answer)), static_cast<double>(lowest),
                                       static_cast<double>(highest)));
}

// The start the playing macro names, held to the rows and columns text may take.
TextCursor playedStart(ProgramInput& input, TextCursor cursor) {
    cursor.row = answerWithin(input.dialogueLine(), kFirstTextRow, kLastTextRow);
    cursor.column = answerWithin(input.dialogueLine(), 1, cursor.columns);
    return cursor;
}

// Where placing starts: the playing macro's start, or else row 4 in the middle with `prompt`
// shown, for the user to move from.
TextCursor startingPlace(ProgramInput& input, const std::string& prompt) {
    TextCursor cursor = startingCursor(input.state().textColumns);
    if (macroPlays(input.state())) return playedStart(input, cursor);
    input.showPrompt(prompt);
    return cursor;
}

void recordStart(SharedState& state, const TextCursor& cursor) {
    recordLine(state, numberText(static_cast<Single>(cursor.row)));
    recordLine(state, numberText(static_cast<Single>(cursor.column)));
}

void moveAndSound(pc::Machine& machine, TextCursor& cursor, CursorStep direction) {
    if (const std::optional<Tone> edge = step(cursor, direction)) sound(machine, *edge);
}

// Moves the cursor by an extended key; a key that is no arrow only sounds.
void moveByKey(pc::Machine& machine, TextCursor& cursor, pc::Key key) {
    if (const std::optional<CursorStep> direction = arrowStep(key.scan)) {
        moveAndSound(machine, cursor, *direction);
    } else {
        sound(machine, tones::kNoCursorMove);
    }
}

// The user moves the cursor to where the text starts and fixes it with Enter.
void locateStart(ProgramInput& input, TextCursor& cursor) {
    pc::Machine& machine = input.machine();
    for (;;) {
        showCaseMark(machine);
        const pc::Key key = keyAtCursor(input, cursor);
        if (key == pc::Key::character(pc::kEnter)) return;
        if (key == pc::Key::character(pc::kEsc)) {
            dropRecording(input.state());
            throw CommandAbandoned{};
        }
        if (key.isExtended()) moveByKey(machine, cursor, key);
    }
}

void showPlace(pc::Machine& machine, const TextCursor& cursor) {
    std::string place = "Row:" + signedText(static_cast<Single>(cursor.row)) +
                        "  Col:" + signedText(static_cast<Single>(cursor.column));
    place.resize(std::max(place.size(), kPlaceWidth), ' ');
    // A 40-column prompt takes the whole first row, so the place goes below it.
    if (cursor.columns <= kNarrowColumns) {
        machine.text.putText(2, 1, place);
    } else {
        machine.text.putText(1, kPlaceColumn, place);
    }
}

bool printable(pc::Key key) { return !key.isExtended() && key.code >= ' '; }

// What a recording keeps of typed text: the start before the first character typed (the
// cursor may have been moved to it), the characters between ";" marks so that they play
// back as typed, and the other keys after the first character as keys.
class TypedTextRecording {
public:
    explicit TypedTextRecording(SharedState& state) : state_(state) {}

    void take(pc::Key key, const TextCursor& at) {
        if (!macroRecording(state_)) return;
        if (printable(key)) {
            if (!started_) start(at);
            typed_ += static_cast<char>(key.code);
            return;
        }
        if (!started_) {
            if (key != pc::Key::character(pc::kEsc)) return;
            start(at);
        }
        if (!typed_.empty()) recordLine(state_, std::exchange(typed_, std::string()));
        recordKey(state_, key.text());
    }

private:
    void start(const TextCursor& at) {
        recordStart(state_, at);
        started_ = true;
    }

    SharedState& state_;
    bool started_ = false;
    std::string typed_;
};

}  // namespace

std::string caseMark(std::uint8_t shiftState) {
    switch (shiftState) {
        case 0:
        case 0x20:  // Num Lock
        case 0x80:  // Insert
        case 0x90:  // Insert and Scroll Lock
            return "text";
        default: return "TEXT";
    }
}

void placeTextLines(ProgramInput& input, const std::vector<std::string>& lines) {
    pc::Machine& machine = input.machine();
    SharedState& state = input.state();
    const bool played = macroPlays(state);
    TextCursor cursor = startingPlace(
        input, "[Text] Locate start position with " + std::string(kArrows) + ", then press <Ent>");
    if (!played) {
        locateStart(input, cursor);
        recordStart(state, cursor);
    }
    const std::vector<PlacedLine> placed =
        layOutTextFile(lines, {cursor.row, cursor.column, cursor.columns, isEga(state)});
    const int textColour = machine.text.colour();
    for (const PlacedLine& line : placed) {
        machine.text.setColour(line.colour.value_or(textColour));
        machine.text.putText(line.row, line.column, line.text);
        if (line.heldAtBottom) sound(machine, tones::kCursorAtBottom);
    }
    machine.text.setColour(textColour);
}

void placeTypedText(ProgramInput& input) {
    pc::Machine& machine = input.machine();
    SharedState& state = input.state();
    TextCursor cursor =
        startingPlace(input, "[Text] Locate with " + std::string(kArrows) + ". End with Esc");
    TypedTextRecording recording(state);
    for (;;) {
        if (!macroPlays(state)) showCaseMark(machine);
        showPlace(machine, cursor);
        const bool fromMacro = macroPlays(state);
        const pc::Key key = keyAtCursor(input, cursor);
        if (!fromMacro) recording.take(key, cursor);
        if (key == pc::Key::character(pc::kEsc)) return;
        if (key == pc::Key::character(pc::kEnter)) {
            moveAndSound(machine, cursor, CursorStep::kNextLine);
        } else if (key == pc::Key::character(pc::kBackspace)) {
            moveAndSound(machine, cursor, CursorStep::kLeft);
        } else if (key.isExtended()) {
            moveByKey(machine, cursor, key);
        } else if (printable(key)) {
            machine.text.putChar(cursor.row, cursor.column, key.code, machine.text.colour());
            moveAndSound(machine, cursor, CursorStep::kRight);
        }
    }
}

}  // namespace kv
