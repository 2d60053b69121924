/*
 * Turns a typed formula into memory numbers and an operator, then works it out point by point.
 * Parsing yields a complete expression or nothing, and the arithmetic indexes the bank by its
 * numbers without checks of its own. The target may be an operand, since both values of a point
 * are read before that point is written.
 */
#include "graph/analysis/memory_operations.h"

#include <algorithm>
#include <string>

namespace kv {
namespace {

std::optional<int> expressionMemory(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == 'T' || c == 't') return 10;
    if (c == 'E' || c == 'e') return 11;
    return std::nullopt;
}

bool kept(char c) { return expressionMemory(c) || c == '=' || isArithmeticOperator(c); }

}  // namespace

std::optional<MemoryExpression> parseMemoryExpression(std::string_view answer) {
    std::string form;
    for (const char c : answer)
        if (kept(c)) form += c;
    // The length test comes first to keep the indexes valid. "t = 1 + e" shrinks to "t=1+e" and
    // gives 10, 1, '+', 11; "10=1+2" keeps six characters and is refused.
    if (form.size() != 5 || form[1] != '=' || !isArithmeticOperator(form[3])) return std::nullopt;
    const auto target = expressionMemory(form[0]);
    const auto a = expressionMemory(form[2]);
    const auto b = expressionMemory(form[4]);
    if (!target || !a || !b) return std::nullopt;
    return MemoryExpression{*target, *a, form[3], *b};
}

void applyMemoryExpression(DataMemoryBank& bank, const MemoryExpression& expression,
                           int graphPoints) {
    auto& memories = bank.memories;
    const DataMemory& a = memories[static_cast<std::size_t>(expression.a)];
    const DataMemory& b = memories[static_cast<std::size_t>(expression.b)];
    DataMemory& target = memories[static_cast<std::size_t>(expression.target)];
    // Taken first: the target may be one of the operands.
    std::string title = a.title + expression.op + b.title;
    const int points = std::clamp(graphPoints, 0, kMaxPoints);
    // The target's points past this range keep their old values.
    for (int i = 1; i <= points; ++i)
        target.values[static_cast<std::size_t>(i)] =
            combine(a.values[static_cast<std::size_t>(i)], expression.op,
                    b.values[static_cast<std::size_t>(i)]);
    target.count = static_cast<Single>(points);
    target.title = std::move(title);
}

}  // namespace kv
