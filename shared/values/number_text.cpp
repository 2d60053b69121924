#include "shared/values/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pc/core/dos_error.h"

namespace kv {

namespace {

// The shown form keeps seven significant digits and switches to exponent form outside
// 0.01 <= |v| < 10^7, that is for decimal exponents beyond -2 ... 6.
constexpr int kSignificantDigits = 7;
constexpr int kLowestFixedExponent = -2;
constexpr int kHighestFixedExponent = 6;

// A non-zero value rounded to seven significant digits: d.dddddd x 10^exponent, with the
// trailing zeros of the digits dropped.
struct Rounded {
    bool negative;
    std::string digits;
    int exponent;
};

Rounded roundToSignificant(Single value) {
    // The float widens to double exactly, so printf rounds the float's own value.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1,
                  static_cast<double>(value));
    const char* text = scientific;
    Rounded rounded{*text == '-', {}, 0};
    if (rounded.negative) ++text;
    for (; *text != 'e'; ++text) {
        if (*text != '.') rounded.digits.push_back(*text);
    }
    rounded.exponent = std::atoi(text + 1);
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

std::string fixedForm(const Rounded& rounded) {
    const std::string& digits = rounded.digits;
    if (rounded.exponent < 0) {
        return "." + std::string(static_cast<std::size_t>(-rounded.exponent - 1), '0') + digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(rounded.exponent + 1);
    if (digits.size() <= wholeDigits) return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

std::string exponentForm(const Rounded& rounded) {
    std::string text = rounded.digits.substr(0, 1);
    if (rounded.digits.size() > 1) text += "." + rounded.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", rounded.exponent < 0 ? '-' : '+',
                  std::abs(rounded.exponent));
    return text + exponent;
}

}  // namespace

std::string numberText(Single value) {
    // The old platform stopped with an overflow before such a value could exist.
    if (!std::isfinite(value)) pc::raise(pc::err::kOverflow, "number text");
    if (value == 0) return "0";
    const Rounded rounded = roundToSignificant(value);
    const bool fixed =
        rounded.exponent >= kLowestFixedExponent && rounded.exponent <= kHighestFixedExponent;
    return (rounded.negative ? "-" : "") + (fixed ? fixedForm(rounded) : exponentForm(rounded));
}

std::string signedText(Single value) {
    std::string text = numberText(value);
    return text.front() == '-' ? text : " " + text;
}

double basicInt(double x) { return std::floor(x); }

double cutDecimals(double x, int k) {
    // Worked in single precision, as the old platform did: 0.29 x 100 is then exactly 29 and
    // keeps its two decimals, where double precision would give 28.999999 and lose one.
    const Single scale = std::pow(Single{10}, static_cast<Single>(k));
    const Single scaled = static_cast<Single>(x) * scale;
    return static_cast<double>(std::floor(scaled) / scale);
}

}  // namespace kv
