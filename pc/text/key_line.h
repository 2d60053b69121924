#pragma once

#include <span>
#include <string>

namespace kv::pc {

// The text of the function-key label line, one character a column: for each key shown (ten
// in 80 columns, F1-F5 in 40) eight cells holding its number ("0" for F10), the first six
// characters of its string, control characters shown as blanks, and a blank.  Keys beyond
// the labels given show only their number.
std::string keyLineText(std::span<const std::string> labels, int columns);

}  // namespace kv::pc
