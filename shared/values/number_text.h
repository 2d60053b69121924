#pragma once

#include <string>

#include "pc/core/item_grammar.h"

namespace kv {

// Reading numbers from texts (VAL, and telling a number from damage) goes by the grammar the
// file layer reads items with, so it lives beside it in pc/core.
using pc::exactNumber;
using pc::valueOfText;
using pc::valueOrInfinity;

// Real values of the suite are single precision, as the old platform kept them: they are
// stored and computed as float, so sums and quotients round the way users' old results did.
using Single = float;

// The signed text form: a blank before zero or a positive number, "-" before a negative one;
// whole values without a point; otherwise at most seven significant digits and no "0" before
// the point (" .875"); exponent form beyond that (" 1.5E+07", " 1E-03").  Seven digits means
// the float's own value rounded to seven significant digits; the fixed form is used for
// 0.01 <= |v| < 10^7 after that rounding.  An infinite or undefined value raises error 6
// (overflow), where the old platform would have stopped before it arose.
std::string signedText(Single value);
// The data file's form: the signed text form without the blank.
std::string numberText(Single value);

// INT: the largest whole number not above x.
double basicInt(double x);
// INT(x * 10^k) / 10^k: keeps k decimals, cutting towards minus infinity.  Worked in single
// precision, like the values it is applied to.
double cutDecimals(double x, int k);

}  // namespace kv
