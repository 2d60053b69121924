#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One item of a record of comma-separated items, as written by the settings file.
struct RecordItem {
    std::string text;
    bool quoted = false;
};

// Splits a record into its items.  Leading blanks are skipped; a quoted item runs to the
// closing quote, two quotes inside standing for one, and anything between the closing quote
// and the next separator is dropped, so even a text damaged by a stray quote leaves the items
// after it in their places.  An unquoted item runs to the next comma or line end, trailing
// blanks dropped.  Line ends separate items like commas; empty lines are skipped.  Code 26
// ends the record.
std::vector<RecordItem> splitRecord(std::string_view record);

// A text as a quoted item: in double quotes, each quote inside doubled.
std::string quotedItem(std::string_view text);

}  // namespace kv
