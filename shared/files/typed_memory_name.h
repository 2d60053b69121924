#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The data memory a name typed at a file prompt stands for: "T", "E" and "U" (either case)
// are memories 10, 11 and 12, and a whole number from 0 to 12 is that memory.  Blanks around
// the name do not count.  Anything else, other numbers included, is a file name.
std::optional<int> memoryNamed(std::string_view typed);

}  // namespace kv
