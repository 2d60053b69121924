#pragma once

#include <string>
#include <string_view>

#include "shared/menu_line.h"
#include "shared/shared_state.h"

namespace kv {

// A one-key question on a literal prompt.  Its choices are the capitals, digits and signs
// after the bracketed command name that starts it ("[Grid] Dots Lines None:"), or from the
// start of a prompt without one, up to the last of them; a closing colon or full stop is no
// choice.
MenuQuestion promptQuestion(std::string text);
// The same with the choices starting at column `firstChoice`, for prompts whose text before
// the choices holds capitals or signs of its own ("Font No [0]: 0 1 2 ...").
MenuQuestion promptQuestion(std::string text, int firstChoice);

// A group's menu line: `line1` with `line2` after it, the choices between the given columns.
MenuQuestion menuQuestion(std::string line1, std::string line2, ChoiceColumns columns);

// The memory list: prompt-table entry 33, `prefix` ("All or " for the commands that take all
// memories), then "0 1 2 3 4 5 6 7 8 9 T E)".
MenuQuestion memoryListQuestion(const SharedState& state, std::string_view prefix = {});

}  // namespace kv
