/*
 * Turns a typed operator and constant into an operation, then applies it to a memory from a given
 * point onwards.
 */
#include "graph/analysis/memory_operations.h"

#include <algorithm>

#include "shared/data/bank_access.h"
#include "shared/values/number_text.h"

namespace kv {

std::optional<ConstantOperation> parseConstantOperation(std::string_view answer) {
    if (answer.empty() || !isArithmeticOperator(answer.front())) return std::nullopt;
    const ConstantOperation operation{answer.front(),
                                      static_cast<Single>(valueOfText(answer.substr(1)))};
    // "/" alone is refused here too if its missing number reads as 0.
    if (operation.op == '/' && operation.constant == 0) return std::nullopt;
    return operation;
}

void applyConstant(DataMemory& memory, const ConstantOperation& operation, int startOffset,
                   std::string_view startText) {
    // An offset of 3 starts at point 4, and a negative one at point 1. An offset at or past the
    // count changes no value, yet the title still grows.
    for (int i = std::clamp(startOffset, 0, kMaxPoints) + 1; i <= pointsOf(memory); ++i) {
        Single& value = memory.values[static_cast<std::size_t>(i)];
        value = combine(value, operation.op, operation.constant);
    }
    memory.title += operation.op + signedText(operation.constant) + " at ";
    memory.title += startText;
}

}  // namespace kv
