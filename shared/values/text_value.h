#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The value of the number a text starts with, as the old VAL read it: leading blanks skipped,
// then a sign, digits, a point and an exponent (E or D) as far as they go; 0 when no number
// starts the text.  Settings kept as texts ("639", " 23") are read back through it.
double valueOfText(std::string_view text);

// The value of a text that is one number and nothing else (blanks around it allowed), or
// nothing.  Readers of settings use it to tell a damaged item from a number.
std::optional<double> exactNumber(std::string_view text);

}  // namespace kv
