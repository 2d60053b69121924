#pragma once

#include <functional>
#include <optional>
#include <string>

#include "graph/graph_session.h"
#include "graph/macro_hooks.h"
#include "shared/macro/macro.h"

namespace kv {

// The macro player and recorder in the graphing program's input: every key and line a
// command reads goes through macroAwareKey and macroAwareLine.
class PlayingMacroHooks : public MacroHooks {
public:
    std::optional<std::string> key(GraphSession& graph, const Ask& ask) override;
    std::optional<std::string> line(GraphSession& graph, const ReadLine& read) override;
    // A playing macro ends at an error: what comes after it counted on what failed.
    void errorReported(GraphSession& graph) override;
};

// Runs a command of the macro library with the dialogue made of the program's own readers,
// prompt line, status row, file-name prompt, screen keeping and file-not-found report.  The
// library is told of an abandoned answer (Esc, or the end of the playing macro) as nothing;
// once it has tidied up, the command is abandoned as every other command is.
void withMacroDialogue(GraphSession& graph,
                       const std::function<void(const MacroDialogue& dialogue)>& command);

}  // namespace kv
