#include "shared/help/help_viewer.h"

#include <algorithm>
#include <cctype>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "pc/input/key.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

// The notes scroll in rows 1-24; the questions stand on row 25 below them.
constexpr int kLastNotesRow = 24;
constexpr int kQuestionRow = 25;

bool isHelpStem(std::string_view stem) {
    return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

bool isHeading(std::string_view line) { return !line.empty() && line.front() != ' '; }

// The screen the notes are read on: on a CGA-class adapter the 80-column screen in white on
// black, since the 40-column one cannot hold a line of notes; on EGA the graphics screen.
// Leaving it selects the mode of the start again.
class ReadingScreen {
public:
    ReadingScreen(pc::Machine& machine, const HelpStyle& style)
        : machine_(machine), style_(style), startMode_(machine.display.mode()) {
        if (cgaClass()) machine_.display.setMode(pc::ScreenMode::kCga640);
        machine_.text.hideKeyLine();
    }
    ~ReadingScreen() {
        if (machine_.display.mode() != startMode_) machine_.display.setMode(startMode_);
        clearQuestionRow();
    }
    ReadingScreen(const ReadingScreen&) = delete;
    ReadingScreen& operator=(const ReadingScreen&) = delete;

    void clear() {
        machine_.text.clear();
        nextRow_ = 1;
    }
    void continueOnRow(int row) { nextRow_ = row; }

    // A line of notes on the next row, the rows above moving up once the notes rows are full.
    void show(std::string_view line, int colour) {
        if (nextRow_ > kLastNotesRow) {
            scrollNotesUp();
            nextRow_ = kLastNotesRow;
        }
        setColour(colour);
        machine_.text.writeRow(nextRow_++, line);
    }

    // A question on the bottom row; its answer taken in capitals.
    pc::Key ask(std::string_view question) {
        showOnQuestionRow(question);
        pc::Key key = machine_.readKey();
        if (!key.isExtended()) key.code = static_cast<std::uint8_t>(std::toupper(key.code));
        return key;
    }
    void showOnQuestionRow(std::string_view text) {
        setColour(style_.promptColour);
        machine_.text.writeRow(kQuestionRow, text);
        machine_.text.locate(kQuestionRow, std::min<int>(static_cast<int>(text.size()) + 1,
                                                         machine_.text.columns()));
    }
    void clearQuestionRow() {
        machine_.text.writeRow(kQuestionRow, "");
        machine_.text.locate(kLastNotesRow, 1);
    }

private:
    bool cgaClass() const { return startMode_ != pc::ScreenMode::kEga640; }
    // On the two-colour reading screen every colour of the notes is white.
    void setColour(int colour) { machine_.text.setColour(cgaClass() ? -1 : colour); }
    void scrollNotesUp() {
        pc::Display& display = machine_.display;
        const int height = machine_.text.cellHeight();
        display.copyLinesUnchecked(height, 0, (kLastNotesRow - 1) * height);
        display.clearLinesUnchecked((kLastNotesRow - 1) * height, height);
    }

    pc::Machine& machine_;
    const HelpStyle& style_;
    pc::ScreenMode startMode_;
    int nextRow_ = 1;
};

// Paging through the notes once opened.  Every pass begins at the first line, as reopening
// the file would; the notes are read whole at the start, so a restart finds the same text.
class HelpPager {
public:
    HelpPager(pc::Machine& machine, const HelpStyle& style, std::string notes)
        : machine_(machine), style_(style), notes_(std::move(notes)), screen_(machine, style) {}

    void run() {
        while (readOnePass() == Choice::kRestart) {
        }
    }

private:
    enum class Choice { kContinue, kRestart, kEnd, kAtEnd };

    Choice readOnePass() {
        pc::InputFile notes = pc::InputFile::fromBytes(notes_);
        screen_.clear();
        count_ = 0;
        while (!notes.atEnd()) {
            const std::string line = notes.readLine();
            screen_.show(line, isHeading(line) ? style_.headingColour : style_.bodyColour);
            if (++count_ < style_.linesBeforePause) continue;
            const Choice choice = pause(notes);
            if (choice == Choice::kAtEnd) break;
            if (choice != Choice::kContinue) return choice;
        }
        return askAtEnd();
    }

    Choice pause(pc::InputFile& notes) {
        const pc::Key key = screen_.ask(style_.pausePrompt);
        if (key.code == pc::kEsc) return Choice::kEnd;
        if (key.code == 'R') return Choice::kRestart;
        count_ = style_.linesBeforePause - style_.linesAfterPause;
        screen_.clearQuestionRow();
        return key.code == 'S' ? skipSections(notes) : Choice::kContinue;
    }

    // Passes over body lines to the next heading and offers its section; S there passes
    // over that section too.
    Choice skipSections(pc::InputFile& notes) {
        for (;;) {
            std::string heading;
            while (!isHeading(heading)) {
                if (notes.atEnd()) return Choice::kAtEnd;
                heading = notes.readLine();
            }
            screen_.clear();
            screen_.show(heading, style_.skippedHeadingColour);
            const pc::Key key = screen_.ask(style_.headingPrompt);
            if (key.code == pc::kEsc) return Choice::kEnd;
            if (key.code == 'R') return Choice::kRestart;
            if (key.code != 'S') break;
            screen_.showOnQuestionRow("Skip...");
        }
        count_ = 1;
        screen_.clearQuestionRow();
        screen_.continueOnRow(2);
        return Choice::kContinue;
    }

    Choice askAtEnd() {
        sound(machine_, tones::kEndOfNotes);
        const pc::Key key = screen_.ask(style_.endPrompt);
        return key.code == pc::kEnter || key.code == 'R' ? Choice::kRestart : Choice::kEnd;
    }

    pc::Machine& machine_;
    const HelpStyle& style_;
    std::string notes_;
    ReadingScreen screen_;
    int count_ = 0;
};

void reportNotFound(pc::Machine& machine, const HelpStyle& style) {
    sound(machine, tones::kRefusedAnswer);
    pc::TextScreen& text = machine.text;
    text.hideKeyLine();
    text.setColour(-1);
    text.writeRow(kQuestionRow, style.notFound);
    machine.readKey();
    text.writeRow(kQuestionRow, "");
}

// The notes as the file holds them; nothing when it cannot be found or read.
std::optional<std::string> readHelpNotes(const pc::Machine& machine, std::string_view drive,
                                         std::string_view stem) {
    const std::optional<std::filesystem::path> file = findHelpFile(machine, drive, stem);
    if (!file) return std::nullopt;
    try {
        return pc::readFileBytes(*file);
    } catch (const pc::DosError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::filesystem::path> findHelpFile(const pc::Machine& machine,
                                                  std::string_view drive, std::string_view stem) {
    if (!isHelpStem(stem)) return std::nullopt;
    const std::string name = std::string(drive) + std::string(stem) + ".KVH";
    if (!machine.files.existsShipped(name)) return std::nullopt;
    return machine.files.resolveShipped(name);
}

bool showHelpNotes(pc::Machine& machine, std::string_view drive, std::string_view stem,
                   const HelpStyle& style) {
    std::optional<std::string> notes = readHelpNotes(machine, drive, stem);
    if (!notes) {
        reportNotFound(machine, style);
        return false;
    }
    HelpPager(machine, style, std::move(*notes)).run();
    return true;
}

}  // namespace kv
