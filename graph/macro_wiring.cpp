/*
 * Joins the graphing program and the macro library in both directions. The hooks pass the
 * program's key and line reads to the library, while withMacroDialogue hands the library a set of
 * callbacks built on the program's own readers and screen routines. An abandoned answer travels
 * through the library as an empty optional plus a flag, and turns back into an exception at the
 * end.
 */
#include "graph/macro_wiring.h"

#include "graph/error_report.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"

namespace kv {

namespace {

constexpr std::string_view kMacroExtension = "KVM";

// One of the program's readers as the library calls it: an abandoned answer is nothing, and
// `abandoned` remembers it for the end of the command.
std::optional<std::string> answerOrNothing(bool& abandoned,
                                           const std::function<std::string()>& read) {
    // The exception stops here, so it does not unwind through the library's code and skip the
    // tidying the library does after an empty answer.
    try {
        return read();
    } catch (const CommandAbandoned&) {
        abandoned = true;
        return std::nullopt;
    }
}

// The callbacks hold `graph` and `abandoned` by reference, so the dialogue must not be kept after
// the command that received it returns.
MacroDialogue dialogueOf(GraphSession& graph, bool& abandoned) {
    MacroDialogue d;
    d.key = [&graph, &abandoned](const MenuQuestion& question) {
        return answerOrNothing(abandoned, [&] { return readKey(graph, question); });
    };
    d.line = [&graph, &abandoned] {
        return answerOrNothing(abandoned, [&] { return readLine(graph); });
    };
    d.showPrompt = [&graph](std::string_view text) { showOnPromptLine(graph, text); };
    d.showStatus = [&graph](std::string_view text) {
        clearStatusRow(graph);
        graph.machine.text.print(text);
    };
    d.fileName = [&graph, &abandoned](std::string_view prompt) {
        return answerOrNothing(abandoned, [&] {
            return askName(graph, prompt, kMacroExtension, SelectorEsc::kLeavesCommand);
        });
    };
    d.restoreScreen = [&graph] { restoreScreen(graph); };
    d.resetGraph = [&graph] { resetGraphState(graph); };
    d.reportNotFound = [&graph](std::string_view file) { showFileNotFound(graph, file); };
    return d;
}

}  // namespace

std::optional<std::string> PlayingMacroHooks::key(GraphSession& graph, const Ask& ask) {
    return macroAwareKey(graph.machine, graph.state, ask);
}

std::optional<std::string> PlayingMacroHooks::line(GraphSession& graph, const ReadLine& read) {
    return macroAwareLine(graph.machine, graph.state, read);
}

void PlayingMacroHooks::errorReported(GraphSession& graph) { endMacroAtError(graph.state); }

void withMacroDialogue(GraphSession& graph,
                       const std::function<void(const MacroDialogue& dialogue)>& command) {
    bool abandoned = false;
    command(dialogueOf(graph, abandoned));
    // The flag is never reset during a command: one abandoned answer abandons it here even if the
    // library returned normally.
    if (abandoned) throw CommandAbandoned{};
}

}  // namespace kv
