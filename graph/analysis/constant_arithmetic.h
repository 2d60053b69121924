#pragma once

#include <optional>
#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// An answer to "[SCF] Enter (+-*/) and constant<Ent>:": the operator, then the constant.
struct ConstantOperation {
    char op = '+';
    Single constant = 0;
};

// The operator is the answer's first character and must be one of the four; the rest is
// read as a number.  A division by 0 is refused too: it would wipe out every value.
std::optional<ConstantOperation> parseConstantOperation(std::string_view answer);

// From point startOffset + 1 to the memory's count: value := value op constant.  The title
// gains the operator, the constant and " at " with the start as the user gave it.
void applyConstant(DataMemory& memory, const ConstantOperation& operation, int startOffset,
                   std::string_view startText);

}  // namespace kv
