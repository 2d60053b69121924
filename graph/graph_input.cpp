#include "graph/graph_input.h"

#include <cmath>

#include "graph/graph_screen.h"
#include "pc/input/key.h"
#include "shared/files/file_selector.h"
#include "shared/pictures/picture_copy.h"
#include "shared/pictures/picture_name.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kFileNamePrompt = 34;

// The answer the keyboard gives to a name prompt, with the file selector behind an arrow key;
// nothing when the user left with Esc.
std::optional<std::string> typedName(GraphSession& graph, std::string_view prompt,
                                     std::string_view extension, SelectorEsc selectorEsc) {
    pc::Machine& machine = graph.machine;
    std::string typed;
    for (;;) {
        const NameLine line = readNameLine(machine, typed);
        if (line.left) return std::nullopt;
        typed = line.text;
        if (!line.selectorWanted) return typed;
        const PictureCopy picture(machine.display);
        const FileSelection selection =
            selectFile(machine, {typed, std::string(extension), graph.state.dataDrive});
        picture.restore(machine.display);
        if (selection.kind == FileSelection::Kind::kFile) return selection.field;
        if (selection.kind == FileSelection::Kind::kMemory) return typed;
        if (selectorEsc == SelectorEsc::kLeavesCommand) return std::nullopt;
        showOnPromptLine(graph, prompt);
        machine.text.print(typed);
    }
}

}  // namespace

std::string readAnswer(GraphSession& graph, const MenuQuestion& question) {
    const std::optional<std::string> answer =
        graph.macro->key(graph, [&] { return graph.menu.ask(question).key; });
    if (!answer) throw CommandAbandoned{};
    // Commands compare capitals, whoever answered; a scan code is left as it is.
    return answer->size() == 1 ? upperCase(*answer) : *answer;
}

std::string readKey(GraphSession& graph, const MenuQuestion& question) {
    std::string answer = readAnswer(graph, question);
    if (answer == std::string(1, static_cast<char>(pc::kEsc))) throw CommandAbandoned{};
    return answer;
}

std::string readKey(GraphSession& graph) { return readKey(graph, MenuQuestion{}); }

std::string readLine(GraphSession& graph) {
    return readLineWith(graph, [&] { return graph.machine.readLineOrEsc(); });
}

std::string readLineWith(GraphSession& graph, const MacroHooks::ReadLine& read) {
    const std::optional<std::string> line = graph.macro->line(graph, read);
    if (!line) throw CommandAbandoned{};
    return *line;
}

std::string askKey(GraphSession& graph, std::string_view prompt) {
    showOnPromptLine(graph, prompt);
    return readKey(graph);
}

std::string askLine(GraphSession& graph, std::string_view prompt) {
    showOnPromptLine(graph, prompt);
    return readLine(graph);
}

std::string askFileName(GraphSession& graph, std::string_view title, std::string_view extension) {
    return askName(graph, graph.state.promptTexts[kFileNamePrompt] + std::string(title), extension);
}

std::string askName(GraphSession& graph, std::string_view prompt, std::string_view extension,
                    SelectorEsc selectorEsc) {
    showOnPromptLine(graph, prompt);
    return readLineWith(graph, [&] { return typedName(graph, prompt, extension, selectorEsc); });
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

void flushKeyboard(GraphSession& graph) { graph.machine.keyboard.discard(); }

void beep(GraphSession& graph) { sound(graph.machine, tones::kErrorBeep); }

void startMouse(GraphSession& graph) {
    const SharedState& s = graph.state;
    graph.menu.startMouse({static_cast<int>(std::lround(s.screenMaxX / 2)),
                           static_cast<int>(std::lround(100 * s.verticalScale)), 0, 0});
}

}  // namespace kv
