#pragma once

#include <optional>
#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// target = a op b, memories 0-11 and one of the four operators.
struct MemoryExpression {
    int target = 0;
    int a = 0;
    char op = '+';
    int b = 0;
};

// Reads an answer to "[MA] Enter expression: ".  Characters other than memory names
// ("0"-"9", "T", "E" in either case), "=" and the operators are dropped; what remains must be
// exactly name "=" name op name.  Anything else is no expression (the dialogue beeps).
std::optional<MemoryExpression> parseMemoryExpression(std::string_view answer);

// For points 1 ... the graph's number of points: target := a op b (a quotient by a zero
// value is 0).  The target's count becomes that number and its title a's title, the
// operator and b's title.
void applyMemoryExpression(DataMemoryBank& bank, const MemoryExpression& expression,
                           int graphPoints);

}  // namespace kv
