/*
 * Runs one macro key inside the dialogue callback and carries the result out in a captured flag.
 */
#include "graph/commands_macro.h"

#include "graph/macro_wiring.h"
#include "shared/macro/macro.h"

namespace kv {

bool runMacroKeyCommand(GraphSession& graph, char key) {
    bool known = false;
    withMacroDialogue(graph, [&](const MacroDialogue& dialogue) {
        known = runMacroKey(graph.machine, graph.state, dialogue, key);
    });
    return known;
}

}  // namespace kv
