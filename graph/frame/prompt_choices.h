#pragma once

#include <string>

#include "shared/menu/menu_line.h"

namespace kv {

// A one-key question on a literal prompt or a prompt-table text.  Its choices are the
// capitals, digits and signs after the bracketed command name that starts it ("[Grid] Dots
// Lines None:"), or from the start of a prompt without one, up to the last of them; a closing
// colon or full stop is no choice.  Prompt-table texts are worded by the start-up component,
// so their choice columns are read from the text itself.
MenuQuestion questionOf(std::string text);
// The same with the choices starting at column `firstChoice`, for prompts whose text before
// the choices holds capitals or signs of its own ("Font No [0]: 0 1 2 ...").
MenuQuestion questionOf(std::string text, int firstChoice);

}  // namespace kv
