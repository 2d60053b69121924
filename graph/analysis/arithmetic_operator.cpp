/*
 * Recognises and applies the four arithmetic operators; combine takes anything but +, - and * as a
 * division.
 */
#include "graph/analysis/memory_operations.h"

namespace kv {

bool isArithmeticOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

Single combine(Single a, char op, Single b) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        default: return b == 0 ? Single{0} : a / b;
    }
}

}  // namespace kv
