#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graph/frame/prompt_choices.h"
#include "shared/menu/menu_line.h"
#include "shared/shared_state.h"

namespace kv {

// The one-key questions of literal prompts are questionOf (graph/frame/prompt_choices.h),
// shared with the frame's own questions.

// A group's menu line: `line1` with `line2` after it, the choices between the given columns.
MenuQuestion menuQuestion(std::string line1, std::string line2, ChoiceColumns columns);

// The memory list: prompt-table entry 33, `prefix` ("All or " for the commands that take all
// memories), then "0 1 2 3 4 5 6 7 8 9 T E)".
MenuQuestion memoryListQuestion(const SharedState& state, std::string_view prefix = {});

// The hint for a choice of the main prompt: the menu line of the command group whose letter is
// `letter` (A, D, F, G, M, P, S), taken from the prompt table; empty for the other letters.
std::string groupMenuHint(const SharedState& state, std::uint8_t letter);

}  // namespace kv
