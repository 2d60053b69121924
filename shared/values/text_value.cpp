/*
 * Reads decimal numbers out of texts: numberLength measures how much of a text is a number, and
 * parse turns just that stretch into a double. valueOfText takes the number a text starts with and
 * ignores the rest, while exactNumber insists that the trimmed text is a number up to its last
 * character.
 */
#include "shared/values/text_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the number at the start of `text` (after no blanks), 0 when there is none.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        // An exponent letter counts only with a digit behind it: in "12E+" j ends at
        // exponentStart, so i stays at 2 and the E is left outside the number.
        if (j > exponentStart) i = j;
    }
    return i;
}

double parse(std::string_view number) {
    std::string copy(number);
    for (char& c : copy) {
        // strtod does not know the D exponent, so "1D3" is read as "1E3", which is 1000.
        if (c == 'D' || c == 'd') c = 'E';
    }
    return std::strtod(copy.c_str(), nullptr);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

double valueOfText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    const std::size_t length = numberLength(text);
    return length == 0 ? 0 : parse(text.substr(0, length));
}

std::optional<double> exactNumber(std::string_view text) {
    text = trimmed(text);
    const std::size_t length = numberLength(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    const double value = parse(text);
    // strtod gives infinity for an overflow such as "1E999", which counts as no number here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace kv
