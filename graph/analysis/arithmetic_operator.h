#pragma once

#include "shared/values/number_text.h"

namespace kv {

// One of the four operators the arithmetic commands accept: "+", "-", "*", "/".
bool isArithmeticOperator(char c);

// a op b for one of the four operators.  Dividing by a zero value gives 0: a memory point
// that holds 0 holds no value, and a quotient by it is no value either.
Single combine(Single a, char op, Single b);

}  // namespace kv
