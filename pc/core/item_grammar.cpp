/*
 * Measures and converts numbers in text, and splits text into items. numberLength finds how far a
 * number reaches, numberValue converts that stretch, and the readers above them differ in what may
 * surround the number and in what an overflow becomes. ItemReader moves one position through its
 * text: item stops at the separator, and takeSeparator must then consume it before the next item
 * is read.
 */
#include "pc/core/item_grammar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::size_t numberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerEnd = skipDigits(text, at);
    // Digits on both sides of the point count together, so "5." and ".5" are numbers while "." and
    // "-" are not.
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) return 0;
    if (at < text.size() && isExponentLetter(text[at])) {
        std::size_t exponentAt = at + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            ++exponentAt;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentAt);
        // An exponent letter without digits is not part of the number: "12E+" has length 2.
        if (exponentEnd > exponentAt) at = exponentEnd;
    }
    return at;
}

// For a number out of a double's range: whether it is too large rather than too small, told
// by the power of ten of its first significant digit once the exponent is applied.
bool beyondLargest(std::string_view number) {
    // Only a capital E is looked for, because numberValue has already rewritten the other exponent
    // letters.
    const std::size_t e = number.find('E');
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t first = mantissa.find_first_of("123456789");
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    // The place is 3 for "123.4" and -2 for "0.001", whose first significant digit stands third
    // after the point.
    long place =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    if (e == std::string_view::npos) return place > 0;
    std::string_view exponent = number.substr(e + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    long power = 0;
    const auto [end, error] =
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // An exponent too long even for a long is decided by its sign alone.
    if (error == std::errc::result_out_of_range) return !negative;
    // Comparing with 0 is enough, because the number is known to be out of range: "0.001E400"
    // gives 398, too large, and "1E-400" gives -399, too small.
    return place + (negative ? -power : power) > 0;
}

std::optional<double> numberValue(std::string_view number) {
    // from_chars takes neither a "+" nor "D" for the exponent.
    std::string written(number.starts_with('+') ? number.substr(1) : number);
    for (char& c : written) {
        if (isExponentLetter(c)) c = 'E';
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), value);
    // Any other result is taken as it is, so the text should be one that numberLength has
    // measured.
    if (error != std::errc::result_out_of_range) return value;
    if (beyondLargest(written)) return std::nullopt;
    return 0.0;
}

namespace {

// The number a text starts with, after leading blanks; empty when none does.
std::string_view leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text.substr(0, numberLength(text));
}

}  // namespace

double valueOfText(std::string_view text) {
    const std::string_view number = leadingNumber(text);
    if (number.empty()) return 0;
    const std::optional<double> value = numberValue(number);
    if (!value) raise(err::kOverflow, "number " + std::string(number));
    return *value;
}

double valueOrInfinity(std::string_view text) {
    const std::string_view number = leadingNumber(text);
    if (number.empty()) return 0;
    const std::optional<double> value = numberValue(number);
    if (value) return *value;
    // The sign is read from the text, as there is no value to take it from: "-1E999" becomes
    // negative infinity.
    return number.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
}

std::optional<double> exactNumber(std::string_view text) {
    text = trimmed(text);
    const std::size_t length = numberLength(text);
    // The number must fill the trimmed text: "12 kg" has a number of length 2 in 5 characters, so
    // it gives nothing.
    if (length == 0 || length != text.size()) return std::nullopt;
    return numberValue(text);
}

bool ItemReader::atLineEnd() const { return !atEnd() && (peek() == '\r' || peek() == '\n'); }

void ItemReader::skipBlanks() {
    while (!atEnd() && isBlank(peek())) ++position_;
}

bool ItemReader::skipLineEnd() {
    if (!atLineEnd()) return false;
    if (peek() == '\r') ++position_;
    // Tested after the CR, so CR LF counts as one line end. The end check comes first because peek
    // does not check the position itself.
    if (!atEnd() && peek() == '\n') ++position_;
    return true;
}

TextItem ItemReader::item() {
    skipBlanks();
    return !atEnd() && peek() == '"' ? quoted() : unquoted();
}

TextItem ItemReader::quoted() {
    TextItem item{{}, true};
    const std::size_t textStart = ++position_;
    for (;;) {
        if (atEnd()) {
            // The text gathered so far is dropped and reading starts again just after the opening
            // quote. An unclosed quote before ab,c thus gives the item ab and leaves c for the
            // next one.
            position_ = textStart;
            item = unquoted();
            item.quoted = item.unclosed = true;
            return item;
        }
        const char c = text_[position_++];
        if (c != '"') {
            // A quote followed directly by another stands for one quote in the text; a quote
            // followed by anything else closes the item.
            item.text.push_back(c);
        } else if (!atEnd() && peek() == '"') {
            item.text.push_back('"');
            ++position_;
        } else {
            break;
        }
    }
    while (!atEnd() && peek() != ',' && !atLineEnd()) ++position_;
    return item;
}

TextItem ItemReader::unquoted() {
    TextItem item;
    while (!atEnd() && peek() != ',' && !atLineEnd()) item.text.push_back(text_[position_++]);
    // For an item of blanks alone the search returns npos, which plus 1 is 0, so the whole text is
    // erased.
    item.text.erase(item.text.find_last_not_of(" \t") + 1);
    return item;
}

bool ItemReader::takeSeparator() {
    if (!atEnd() && peek() == ',') {
        ++position_;
        // True also for a comma that ends the text, after which item returns an empty item.
        return true;
    }
    skipLineEnd();
    return false;
}

}  // namespace kv::pc
