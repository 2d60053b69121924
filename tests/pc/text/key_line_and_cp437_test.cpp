/*
 * Checks two text conversions: function key labels into a line of fixed cells, and code page 437
 * bytes into UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/text/key_line.h"
#include "pc/text/text_screen.h"

namespace kv::pc {
namespace {

TEST(KeyLineText, EightCellsAKeyWithNumbersAndCleanedLabels) {
    // The literal is split because the hex escape would otherwise swallow the letters c to f. Each
    // cell is a digit, up to six label characters and a blank, so "gh" is cut off.
    const std::vector<std::string> labels{
        "ab\x1b"
        "cdefgh",
        "\x7f"};
    EXPECT_EQ(keyLineText(labels, 40), "1ab cde 2       3       4       5       ");
    const std::string line80 = keyLineText(labels, 80);
    EXPECT_EQ(line80.size(), 80u);
    // The ninth and tenth cells start at 8 * 8 = 64, and the tenth key shows 0.
    EXPECT_EQ(line80.substr(64), "9       0       ");
    EXPECT_EQ(keyLineText({}, 40), "1       2       3       4       5       ");
}

TEST(Cp437ToUtf8, PrintableAsciiStaysAndOthersBecomeTheirCharacters) {
    struct Case {
        std::string cp437;
        std::string utf8;
    };
    // The zero byte needs a counted string, since a literal would end at it.
    const std::vector<Case> cases{
        {"Hello ~{}", "Hello ~{}"},
        {"\x01\x1a", "\u263A\u2192"},
        {"\x7f", "\u2302"},
        {"\x82\x9b\xa5", "\u00E9\u00A2\u00D1"},
        {"\xb0\xc4\xdb", "\u2591\u2500\u2588"},
        {"\xe1\xe3\xfb", "\u00DF\u03C0\u221A"},
        {"\xff", "\u00A0"},
        {std::string(1, '\0'), " "},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437ToUtf8(c.cp437), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace kv::pc
