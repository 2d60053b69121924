#include "fontpr/editor/font_editor.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "fontpr/editor/edit_grid.h"
#include "fontpr/editor/editor_keys.h"
#include "fontpr/editor/editor_screen.h"
#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/macro/macro.h"
#include "shared/pictures/picture_copy.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

using Screen = EditorScreen;

constexpr int kBlinkTicks = 20;
constexpr int kSymbolTicks = 10;  // of each blink, the ticks that show the pen's symbol
constexpr double kTicksADay = 24 * 60 * 60 * pc::kTicksPerSecond;
constexpr Tone kEndTone{5000, 0.5};
constexpr int kLastFileError = 69;
constexpr int kFirstFileError = 52;

// The screen the caller left, put back when the editor hands back.  On the 200-line screens
// the editor works in the 320 x 200 mode, whose 40 columns its layout fits.
class KeptScreen {
public:
    explicit KeptScreen(pc::Display& display) : mode_(display.mode()), picture_(display) {
        if (mode_ != pc::ScreenMode::kEga640) display.setMode(pc::ScreenMode::kCga320);
    }
    void restore(pc::Display& display) const {
        display.setMode(mode_);
        picture_.restore(display);
    }

private:
    pc::ScreenMode mode_;
    PictureCopy picture_;
};

enum class Next { kFontQuestion, kSaveQuestion, kLeave };

char upper(std::uint8_t code) { return static_cast<char>(std::toupper(code)); }

class FontEditor {
public:
    explicit FontEditor(FontPrintSession& session)
        : s_(session), m_(session.machine), screen_(session) {}

    void run() {
        Next next = Next::kFontQuestion;
        while (next != Next::kLeave) {
            try {
                next = next == Next::kFontQuestion ? editFont() : exitSequence();
            } catch (const pc::DosError& error) {
                // Only the reading of a font gets here (a save reports its own errors).  Even
                // a disk error asks for the font again rather than offering a save, which
                // would write what the editor held before over the file that failed.
                report(error);
                if (error.number() >= kFirstFileError) m_.text.clear();
                next = Next::kFontQuestion;
            }
        }
    }

private:
    Next editFont() {
        if (!chooseFont()) return editorOrCaller();
        load();
        screen_.drawLayout(fileName_);
        screen_.showSymbols(font_, [this] {
            const std::optional<pc::Key> key = m_.pollBreakKey();
            return key && key->code == pc::kEsc;
        });
        grid_.clear();
        screen_.showCode(code_, font_);
        editGlyphs();
        return exitSequence();
    }

    // False for Q, which leaves without loading.
    bool chooseFont() {
        m_.text.clear();
        screen_.writeAt(1, 1, "KELVANTOR-II Font Editor");
        screen_.writeAt(3, 1, "Enter font number (1-[3]) or Q to quit:");
        pc::Key key = s_.input.dialogueKey();
        while (key.isExtended()) key = s_.input.dialogueKey();
        const char typed = static_cast<char>(key.code);
        if (upper(key.code) == 'Q') return false;
        offered_ = std::string(1, typed);
        if (typed == '\r' || typed == '3') {
            fileName_ = "FONT3.KVF";
            offered_ = "FONT3";
        } else if (typed == '2') {
            fileName_ = "FONT2.KVF";
        } else if (typed == '1') {
            fileName_ = "FONT1.kvf";
        } else {
            fileName_ = offered_ + ".KVF";
        }
        return true;
    }

    // The user's own file of the name wins; without one the suite's copy of a shipped font is
    // read, and the save writes the user's own.
    void load() {
        screen_.writeAt(5, 1, "Loading " + fileName_);
        const BitmapFontRead read =
            readBitmapFont(pc::readFileBytes(m_.files.resolveShipped(fileName_)));
        if (read.words < kBitmapFontWords) pc::raise(pc::err::kInputPastEnd, "font file");
        font_ = read.glyphs;
        m_.text.setUserGlyphs(font_);
    }

    void editGlyphs() {
        for (;;) {
            grid_.applyPen();
            const std::optional<pc::Key> key = nextKey();
            if (!key) continue;
            if (!key->isExtended()) {
                if (!onCharacter(static_cast<char>(key->code & 95))) return;
                continue;
            }
            screen_.showCell(grid_, grid_.cursorRow(), grid_.cursorColumn());
            onScanCode(key->scan);
        }
    }

    // The next key, the pen's symbol blinking with the cell under it meanwhile: a blink
    // counts clock ticks, so it keeps its pace however often the front end wakes the editor.
    // Nothing when the mouse put the cursor on another cell instead.
    std::optional<pc::Key> nextKey() {
        const double since = pc::ticksSinceMidnight(m_.now());
        while (!macroPlays(s_.state) && !m_.keyboard.hasKey()) {
            if (mousePlacedCursor()) return std::nullopt;
            const double ticks =
                std::fmod(pc::ticksSinceMidnight(m_.now()) - since + kTicksADay, kTicksADay);
            if (static_cast<int>(ticks) % kBlinkTicks < kSymbolTicks) {
                screen_.showPenSymbol(grid_);
            } else {
                screen_.showCell(grid_, grid_.cursorRow(), grid_.cursorColumn());
            }
            m_.frontEnd().idle(m_);
        }
        return s_.input.dialogueKey();
    }

    // The left button held over a cell of the grid moves the cursor there, so dragging draws.
    bool mousePlacedCursor() {
        if (s_.state.mouseInUse != 1) return false;
        const pc::Mouse::Status mouse = m_.mouse.status();
        int row = 0;
        int column = 0;
        if ((mouse.buttons & 1) == 0 || !screen_.cellAtPixel(mouse.x, mouse.y, row, column)) {
            return false;
        }
        if (row == grid_.cursorRow() && column == grid_.cursorColumn()) return false;
        screen_.showCell(grid_, grid_.cursorRow(), grid_.cursorColumn());
        grid_.placeCursor(row, column);
        return true;
    }

    // False for Esc (and F10), which ends the editing.
    bool onCharacter(char folded) {
        switch (folded) {
            case pc::kEsc: return false;
            case 'E': grid_.setPen(PenMode::kErase); break;
            case 'M': grid_.setPen(PenMode::kMove); break;
            case 'D': grid_.setPen(PenMode::kDraw); break;
            case 'C': working([this] { grid_.clear(); }); break;
            case 'L': loadGlyph(); break;
            case 'S': storeGlyph(); break;
            default: break;
        }
        return true;
    }

    void onScanCode(std::uint8_t scan) {
        namespace sc = pc::scan;
        switch (scan) {
            case sc::kUp: grid_.moveCursor(-1, 0); break;
            case sc::kDown: grid_.moveCursor(1, 0); break;
            case sc::kLeft: grid_.moveCursor(0, -1); break;
            case sc::kRight: grid_.moveCursor(0, 1); break;
            case sc::kHome: grid_.moveCursor(-1, -1); break;
            case sc::kPgUp: grid_.moveCursor(-1, 1); break;
            case sc::kEnd: grid_.moveCursor(1, -1); break;
            case sc::kPgDn: grid_.moveCursor(1, 1); break;
            case sc::kF1: changeCode(-1); break;
            case sc::kF1 + 1: changeCode(1); break;
            case sc::kF1 + 2: changeCode(-5); break;
            case sc::kF1 + 3: changeCode(5); break;
            default: break;
        }
    }

    void changeCode(int step) {
        code_ = steppedCode(code_, step);
        screen_.showCode(code_, font_);
    }

    // A change of the whole grid, with "Wait" shown while it is made.
    template <typename Change>
    void working(Change change) {
        screen_.showWait(true);
        change();
        screen_.showGrid(grid_);
        screen_.showWait(false);
    }

    void loadGlyph() {
        working([this] {
            grid_.load(code_ >= kFirstFontCode ? glyphOf(font_, code_) : adapterGlyph(code_));
        });
        screen_.showCode(code_, font_);
    }

    void storeGlyph() {
        if (code_ < kFirstFontCode) {
            sound(m_, tones::kLongErrorBeep);
            screen_.writeAt(Screen::kWorkRow, 1, "Cannot save ASCII <128. Press <Ent>");
            waitForEnter();
            screen_.blankRow(Screen::kWorkRow, 38);
            return;
        }
        screen_.showWait(true);
        kv::storeGlyph(font_, code_, grid_.rows());
        m_.text.setUserGlyphs(font_);
        screen_.showSymbol(code_, font_);
        screen_.showCode(code_, font_);
        screen_.showWait(false);
    }

    Next exitSequence() {
        m_.tone(kEndTone.frequency, kEndTone.ticks);
        m_.text.writeRow(Screen::kQuestionRow, "       Save on Disk? ([Y] or N)");
        if (upper(s_.input.dialogueKey().code) == 'N') {
            m_.text.clear();
            return editorOrCaller();
        }
        screen_.blankRow(Screen::kQuestionRow, 39);
        const std::string question = "Enter filename [" + offered_ + "]: ";
        screen_.writeAt(Screen::kQuestionRow, 3, question);
        m_.text.locate(Screen::kQuestionRow, 3 + static_cast<int>(question.size()));
        const std::string answer = s_.input.dialogueLine();
        const std::string target = answer.empty() ? fileName_ : answer + ".KVF";
        try {
            // Written beside the old file and put in its place only when whole, so a failed
            // save leaves the font on the disk as it was.
            pc::saveFile(m_.files.resolve(target), bitmapFontText(font_));
        } catch (const pc::DosError& error) {
            // Whatever failed, the edited font is still only in memory: back to the save.
            report(error);
            return Next::kSaveQuestion;
        }
        m_.text.clear();
        screen_.writeAt(1, 1, "File " + target + " saved.     ");
        return editorOrCaller();
    }

    Next editorOrCaller() {
        screen_.writeAt(3, 1, "Editor or [D]RAW program? ");
        return upper(s_.input.dialogueKey().code) == 'E' ? Next::kFontQuestion : Next::kLeave;
    }

    void report(const pc::DosError& error) {
        endMacroAtError(s_.state);
        sound(m_, tones::kLongErrorBeep);
        const int number = error.number();
        if (number < kFirstFileError) {
            m_.text.writeRow(Screen::kQuestionRow,
                             "Error " + std::to_string(number) + " at line " + error.place());
            waitForEnter();
            return;
        }
        m_.text.writeRow(Screen::kMessageRow, number > kLastFileError
                                                  ? "Disk not in or write prot. Press <Ent>"
                                                  : "File not found. Press <Ent>");
        waitForEnter();
        m_.text.writeRow(Screen::kMessageRow, {});
    }

    void waitForEnter() {
        while (s_.input.dialogueKey().code != pc::kEnter) {
        }
    }

    FontPrintSession& s_;
    pc::Machine& m_;
    EditorScreen screen_;
    EditGrid grid_;
    BitmapFont font_{};
    int code_ = kFirstFontCode;
    std::string fileName_;
    std::string offered_;
};

}  // namespace

void runFontEditor(FontPrintSession& session) {
    pc::Machine& machine = session.machine;
    machine.text.putText(1, 1, std::string(39, ' '));
    KeptScreen kept(machine.display);
    const EditorFunctionKeys keys(machine.keyboard);
    machine.text.hideKeyLine();
    if (isEga(session.state)) {
        machine.display.setEgaColours(static_cast<int>(session.state.egaForeground),
                                      static_cast<int>(session.state.egaBackground));
    }
    FontEditor(session).run();
    kept.restore(machine.display);
    machine.text.putText(1, 1, " Loading DRAW.");
}

}  // namespace kv
