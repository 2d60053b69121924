/*
 * Splits a record into items with one reader that moves through the text, and quotes single texts
 * for such a record.
 */
#include "shared/values/item_record.h"

namespace kv {

namespace {

constexpr char kEndOfFile = 26;

}  // namespace

std::vector<RecordItem> splitRecord(std::string_view record) {
    // Without code 26, find gives npos and substr keeps the whole record.
    pc::ItemReader reader(record.substr(0, record.find(kEndOfFile)));
    std::vector<RecordItem> items;
    // Remembers a comma just passed, so that "1," at the end of the text gives two items, the
    // second empty.
    bool afterComma = false;
    for (;;) {
        reader.skipBlanks();
        if (reader.atEnd()) {
            if (afterComma) items.push_back({});
            return items;
        }
        if (reader.atLineEnd() && !afterComma) {
            reader.skipLineEnd();
            continue;
        }
        items.push_back(reader.item());
        afterComma = reader.takeSeparator();
    }
}

std::string quotedItem(std::string_view text) {
    std::string item = "\"";
    for (const char c : text) {
        item.push_back(c);
        if (c == '"') item.push_back('"');
    }
    item.push_back('"');
    return item;
}

}  // namespace kv
