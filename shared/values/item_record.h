#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One item of a record of comma-separated items, as written by the settings file.
struct RecordItem {
    std::string text;
    bool quoted = false;
    bool unclosed = false;  // a quote opened and never closed: the text is damage
};

// Splits a record into its items.  Leading blanks are skipped; a quoted item runs to the
// closing quote, two quotes inside standing for one, and anything between the closing quote
// and the next separator is dropped, so even a text damaged by a stray quote leaves the items
// after it in their places.  A quote that is never closed would swallow the rest of the
// record: the item is marked unclosed and ends at the next comma or line end instead, so the
// items after it are still found.  An unquoted item runs to the next comma or line end, trailing
// blanks dropped.  Line ends separate items like commas; empty lines are skipped.  Code 26
// ends the record.
std::vector<RecordItem> splitRecord(std::string_view record);

// A text as a quoted item: in double quotes, each quote inside doubled.
std::string quotedItem(std::string_view text);

}  // namespace kv
