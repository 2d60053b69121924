#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv::pc {

// The old platform's grammar of numbers and comma-separated items, which every reader of
// typed answers, settings and data files goes by.
//
// Numbers: a sign, digits with at most one point, then an exponent (E or D, a sign, digits)
// where one follows.  A number too large for a double is an overflow, as it was for the old
// number input (error 6); one too small to keep is 0, which is what the old platform held.
// The readers that take the number a text starts with (VAL, item input) raise error 6; the
// one that tells a number from damage (exactNumber) answers "no number".
//
// Items: leading blanks are skipped.  A quoted item runs to its closing quote over commas and
// line ends, as the old item input read it, two quotes inside standing for one, as the
// settings file writes them; whatever stands between the closing quote and the next separator
// is dropped, so a text damaged by a stray quote leaves the items after it in their places.
// A quote that is never closed would swallow the rest of the text: the item is marked
// unclosed and ends at the next comma or line end instead, so the items after it are still
// found.  An unquoted item runs to the next comma or line end (CR LF, LF or a bare CR),
// trailing blanks dropped.

// The length of the number `text` starts with (no blanks before it); 0 when none does.
std::size_t numberLength(std::string_view text);

// The value of a number as numberLength measures it; nothing when it is an overflow.
std::optional<double> numberValue(std::string_view number);

// The value of the number a text starts with, as the old VAL read it: leading blanks skipped,
// the longest numeric start taken ("12 kg" is 12), 0 when no number starts the text.  An
// overflow raises error 6.
double valueOfText(std::string_view text);
// The same, but a number too large for a double is infinite, of its sign, instead of an
// error: for the readers of other programs' files, which drop such a value as they drop any
// other too large for the suite, and go on.
double valueOrInfinity(std::string_view text);

// The value of a text that is one number and nothing else (blanks around it allowed), or
// nothing, also for an overflow.  Readers of settings and answers use it to tell a damaged
// item from a number.
std::optional<double> exactNumber(std::string_view text);

struct TextItem {
    std::string text;
    bool quoted = false;
    bool unclosed = false;  // a quote opened and never closed: the text is damage
};

// Reads items one at a time from a text that ends where its first code 26 was.
class ItemReader {
public:
    explicit ItemReader(std::string_view text, std::size_t position = 0)
        : text_(text), position_(position) {}

    bool atEnd() const { return position_ >= text_.size(); }
    bool atLineEnd() const;
    std::size_t position() const { return position_; }

    void skipBlanks();
    // Consumes one line end; false when none stands here.
    bool skipLineEnd();
    // One item, the blanks before it skipped; its separator is left for takeSeparator.
    TextItem item();
    // Consumes the separator after an item: true for a comma, false for a line end (or none).
    bool takeSeparator();

private:
    char peek() const { return text_[position_]; }
    TextItem quoted();
    TextItem unquoted();

    std::string_view text_;
    std::size_t position_;
};

}  // namespace kv::pc
