#include "graph/editor/grid.h"

#include "shared/data/bank_access.h"
#include "shared/macro/macro.h"
#include "shared/program/tones.h"

namespace kv::editor {

namespace {

constexpr std::size_t kLongestField = 72;

bool printable(std::uint8_t code) { return code >= ' ' && code <= '~'; }

}  // namespace

Grid::Grid(EditorLink& link, EditorState& editor, GraphStart& start)
    : link_(link), editor_(editor), start_(start), painter_(link.machine) {}

void Grid::run() {
    show();
    while (!leaving_) {
        waitForMouseOrKey();
        const pc::Key key = link_.input.dialogueKey();
        dispatch(key);
        show();
    }
}

// With the mouse in use, its right button leaves the grid as Esc does: the click is typed as
// Esc, so a recording keeps it as the key it stands for.
void Grid::waitForMouseOrKey() {
    pc::Machine& machine = link_.machine;
    if (link_.state.mouseInUse != 1 || macroPlays(link_.state)) return;
    while (!machine.keyboard.hasKey()) {
        if (machine.mouse.presses(1).count > 0) {
            machine.keyboard.push(pc::Key::character(pc::kEsc));
            return;
        }
        machine.frontEnd().idle(machine);
    }
}

void Grid::show() {
    SharedState& s = link_.state;
    // While the editor runs, the pan follows the page, so what the editor leaves behind it
    // (the memory commands) works on the points shown.
    s.panOffset = static_cast<Single>((editor_.page - 1) * kPointsPerPage);
    GridLines lines = lines_;
    // No question stands on the prompt line: it offers the help and the way out, and the
    // edit line shows the whole text of the field under the bar.
    if (lines.prompt.empty()) {
        lines.prompt = std::string("> (= for help)  Leave with") +
                       (s.mouseInUse == 1 ? " Right button" : " SPACEBAR");
        lines.edit = currentField();
    }
    painter_.paint(gridScreen(link_, editor_, lines));
}

std::optional<std::string> Grid::enterLine(std::string_view prompt, std::string_view current,
                                           std::string typed) {
    const GridLines kept = lines_;
    lines_.edit = current;
    std::optional<std::string> line;
    for (;;) {
        lines_.prompt = std::string(prompt) + typed;
        show();
        pc::TextScreen& text = link_.machine.text;
        text.locate(25, std::min(static_cast<int>(lines_.prompt.size()) + 1, text.columns()));
        const pc::Key key = link_.input.dialogueKey();
        if (key.isExtended()) continue;
        if (key.code == pc::kEnter) {
            line = typed;
            break;
        }
        if (key.code == pc::kEsc) break;
        if (key.code == pc::kBackspace) {
            if (typed.empty()) limit();
            if (!typed.empty()) typed.pop_back();
        } else if (printable(key.code) && typed.size() < kLongestField - prompt.size()) {
            typed += static_cast<char>(key.code);
        }
    }
    lines_ = kept;
    return line;
}

char Grid::ask(std::string_view question) {
    const GridLines kept = lines_;
    lines_.prompt = question;
    show();
    const pc::Key key = link_.input.dialogueKey();
    lines_ = kept;
    if (key.isExtended()) return '\0';
    return static_cast<char>(upperCase(std::string(1, static_cast<char>(key.code))).front());
}

void Grid::refuse() { sound(link_.machine, tones::kErrorBeep); }
void Grid::limit() { sound(link_.machine, tones::kLimit); }

DataMemory& Grid::memory(int number) {
    return link_.state.bank.memories[static_cast<std::size_t>(number)];
}
DataMemory& Grid::current() { return memory(editor_.memory()); }

void Grid::pointsOfGraph(Single count) { link_.state.pointCount = count; }

}  // namespace kv::editor
