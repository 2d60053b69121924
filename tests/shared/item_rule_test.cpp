// The settings record and the file layer read comma-separated items by one rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/files/text_files.h"
#include "shared/values/item_record.h"

namespace kv {
namespace {

struct ItemCase {
    const char* name;
    std::string text;
    std::vector<std::string> items;
};

// Keeps only the text of each item, so that the result can be compared directly with what the file
// layer reads.
std::vector<std::string> recordItems(const std::string& text) {
    std::vector<std::string> items;
    for (const RecordItem& item : splitRecord(text)) items.push_back(item.text);
    return items;
}

// Reads until atEnd, so an end-of-file mark has to end the loop just as it ends the record.
std::vector<std::string> fileItems(const std::string& text) {
    pc::InputFile file = pc::InputFile::fromBytes(text);
    std::vector<std::string> items;
    while (!file.atEnd()) items.push_back(file.readItem());
    return items;
}

TEST(ItemRuleTest, TheSettingsRecordAndTheFileLayerReadItemsAlike) {
    // A quoted item may hold commas and line ends, but only if a closing quote follows; otherwise
    // it stops at the next comma or line end, as in "A:,1, which gives A: and 1. Text between a
    // closing quote and the comma is dropped. The 0x1A mark ends everything, even inside quotes,
    // so the c after it is not read.
    const ItemCase cases[] = {
        {"doubledQuote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"strayQuoteDropsTheRest", "\"big \"hit\" year\",P,2", {"big ", "P", "2"}},
        {"quoteRunsOverLineEnds", "\"two\r\nlines\",x", {"two\r\nlines", "x"}},
        {"unclosedQuoteEndsAtTheComma", "\"A:,1\r\n2", {"A:", "1", "2"}},
        {"unclosedQuoteEndsAtTheLine", "\"open\nnext", {"open", "next"}},
        {"bareReturnInQuotesIsText", "\"two\rlines\",x", {"two\rlines", "x"}},
        {"blanksAroundPlainItems", "  plain  ,\tx\r\ny", {"plain", "x", "y"}},
        {"commaInQuotes", " \"Q1, 2024\" , next", {"Q1, 2024", "next"}},
        {"endOfFileMark", "a,\"b\x1a\",c", {"a", "b"}},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(recordItems(c.text), c.items) << c.name;
        EXPECT_EQ(fileItems(c.text), c.items) << c.name;
    }
}

}  // namespace
}  // namespace kv
