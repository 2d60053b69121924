#pragma once

#include <string>

#include "shared/menu_line.h"

namespace kv {

// A one-key question whose choices are the capitals of its text after the bracketed name (a
// closing colon is no choice).  Prompt-table texts are worded by the start-up component, so
// their choice columns are read from the text itself.
MenuQuestion questionOf(const std::string& text);

}  // namespace kv
