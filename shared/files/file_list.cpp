#include "shared/files/file_list.h"

#include <array>
#include <optional>
#include <string>

#include "shared/files/file_kind_letter.h"
#include "shared/files/listing_screen.h"

namespace kv {

namespace {

constexpr int kFrameTop = 1;
constexpr int kFrameBottom = 9;
constexpr int kTextColumn = 3;

// Code-page characters of the double-line frame.
constexpr std::uint8_t kTopLeft = 201;
constexpr std::uint8_t kTopRight = 187;
constexpr std::uint8_t kBottomLeft = 200;
constexpr std::uint8_t kBottomRight = 188;
constexpr std::uint8_t kHorizontal = 205;
constexpr std::uint8_t kVertical = 186;

struct FileKind {
    const char* heading;
    const char* pattern;
};

// The kinds in the order the listing of all kinds shows them.
constexpr std::array<FileKind, 7> kAllKinds{{
    {"Data files:", "*.kvd"},
    {"Macro  files:", "*.KVM"},
    {"CGA Picture files:", "*.KVP"},
    {"EGA Picture files:", "*.GE*"},
    {"Block files:", "*.KVB"},
    {"Plotter files:", "*.KVG"},
    {"Text files:", "*.KVT"},
}};

// What the question asked for: all kinds, or the pattern of one.
struct Choice {
    bool all = false;
    std::string pattern;
};

// The kind letter's files: ".KV" and the letter, except that pictures on an EGA screen are
// the plane files ".GE?".
std::string patternOf(char letter, bool ega) {
    if (letter == 'P' && ega) return "*.GE*";
    return std::string("*.KV") + letter;
}

void drawFrame(pc::TextScreen& text) {
    const int right = text.columns();
    const int colour = text.colour();
    for (int column = 2; column < right; ++column) {
        text.putChar(kFrameTop, column, kHorizontal, colour);
        text.putChar(kFrameBottom, column, kHorizontal, colour);
    }
    for (int row = kFrameTop + 1; row < kFrameBottom; ++row) {
        text.putChar(row, 1, kVertical, colour);
        text.putChar(row, right, kVertical, colour);
    }
    text.putChar(kFrameTop, 1, kTopLeft, colour);
    text.putChar(kFrameTop, right, kTopRight, colour);
    text.putChar(kFrameBottom, 1, kBottomLeft, colour);
    text.putChar(kFrameBottom, right, kBottomRight, colour);
}

void printAt(pc::TextScreen& text, int row, std::string_view shown) {
    text.locate(row, kTextColumn);
    text.print(shown);
}

// Shows the frame with the question and reads the answer; nothing when the user leaves.
std::optional<Choice> askKind(ProgramInput& input, std::string_view drive) {
    pc::Machine& machine = input.machine();
    pc::TextScreen& text = machine.text;
    drawFrame(text);
    printAt(text, 3, "Files on Drive " + std::string(drive));
    printAt(text, 5, "(*=All B=Block D=Data G=Graphplotter M=Macro P=Picture T=Text )");
    printAt(text, 7, "Enter file type [*]:");
    const bool ega = machine.display.mode() == pc::ScreenMode::kEga640;
    const KindAnswer answer = readKindLetter(input);
    switch (answer.kind) {
        case KindAnswer::Kind::kLeft: return std::nullopt;
        case KindAnswer::Kind::kAll: return Choice{true, {}};
        case KindAnswer::Kind::kLetter: return Choice{false, patternOf(answer.letter, ega)};
    }
    return std::nullopt;
}

void printLine(pc::TextScreen& text, std::string_view shown) {
    text.print(shown);
    text.newLine();
}

// Prints the wide listing of the drive's files matching `pattern` from the cursor on.
void printFiles(pc::Machine& machine, std::string_view drive, std::string_view pattern) {
    const pc::WideListing listing =
        machine.files.wideListingLayout(std::string(drive) + std::string(pattern));
    if (listing.names.empty()) {
        printLine(machine.text, "No files of this type.");
        return;
    }
    for (const std::string& line : listing.lines) printLine(machine.text, line);
}

// Prints a pause in yellow and waits for a key, which it returns.
pc::Key pause(pc::Machine& machine, const ListingScreen& screen, std::string_view prompt,
              ProgramInput& input) {
    const int colour = machine.text.colour();
    machine.text.setColour(screen.yellow());
    machine.text.print(prompt);
    machine.text.setColour(colour);
    const pc::Key key = input.dialogueKey();
    machine.text.newLine();
    return key;
}

void listAllKinds(pc::Machine& machine, const ListingScreen& screen, std::string_view drive,
                  ProgramInput& input) {
    printLine(machine.text, "Drive " + std::string(drive));
    for (const FileKind& kind : kAllKinds) {
        printLine(machine.text, kind.heading);
        printFiles(machine, drive, kind.pattern);
        const pc::Key key =
            pause(machine, screen, " Press any key to continue or Esc to exit:", input);
        if (key.code == pc::kEsc) return;
    }
}

}  // namespace

void listFilesByType(ProgramInput& input, std::string_view drive) {
    pc::Machine& machine = input.machine();
    const ListingScreen screen(machine);
    const std::optional<Choice> choice = askKind(input, drive);
    if (!choice) return;
    machine.text.clear();
    if (choice->all) {
        listAllKinds(machine, screen, drive, input);
        return;
    }
    printFiles(machine, drive, choice->pattern);
    pause(machine, screen, " Press SPACEBAR to exit:", input);
}

}  // namespace kv
