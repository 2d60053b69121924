#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/core/item_grammar.h"

namespace kv {

// One item of a record of comma-separated items, as written by the settings file.
using RecordItem = pc::TextItem;

// Splits a record into its items by the item grammar of pc/core/item_grammar.h.  Line ends
// separate items like commas; empty lines are skipped.  Code 26 ends the record.
std::vector<RecordItem> splitRecord(std::string_view record);

// A text as a quoted item: in double quotes, each quote inside doubled.
std::string quotedItem(std::string_view text);

}  // namespace kv
