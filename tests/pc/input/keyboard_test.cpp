/*
 * Checks the key buffer: keys pushed in are polled out in the same order, and a function key that
 * has a string set is replaced by that string's characters as it is read. Expansion happens on the
 * reading side, so pending counts such a key once, and discard has a half-read string to drop as
 * well as the waiting keys. The last tests check the scan codes for Alt with a letter or a digit.
 */
#include "pc/input/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/core/dos_error.h"

namespace kv::pc {
namespace {

// Everything the keyboard gives until it runs dry.
std::vector<Key> drain(Keyboard& keyboard) {
    std::vector<Key> keys;
    while (std::optional<Key> key = keyboard.poll()) keys.push_back(*key);
    return keys;
}

std::vector<Key> charactersOf(std::string_view text) {
    std::vector<Key> keys;
    // The cast keeps bytes above 127 positive on platforms where char is signed.
    for (char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
    return keys;
}

TEST(KeyboardTest, ReadsCharactersAndExtendedKeysInTypingOrder) {
    Keyboard keyboard;
    const std::vector<Key> typed = {Key::character('a'),       Key::extended(scan::kUp),
                                    Key::character(kEnter),    Key::extended(scan::kShiftTab),
                                    Key::extended(scan::kF10), Key::character(0xE1)};
    for (const Key& key : typed) ASSERT_TRUE(keyboard.push(key));

    EXPECT_EQ(keyboard.pending(), typed.size());
    EXPECT_EQ(drain(keyboard), typed);
    EXPECT_FALSE(keyboard.hasKey());
}

TEST(KeyboardTest, PollOnAnEmptyBufferGivesNothing) {
    Keyboard keyboard;
    EXPECT_FALSE(keyboard.hasKey());
    EXPECT_EQ(keyboard.poll(), std::nullopt);
}

TEST(KeyTest, TextIsOneByteOrZeroAndTheScanCode) {
    EXPECT_EQ(Key::character('Q').text(), "Q");
    // The length is passed because the text starts with a zero byte; without it the string would
    // end there and come out empty.
    EXPECT_EQ(Key::extended(scan::kDel).text(), std::string("\0\x53", 2));
    EXPECT_TRUE(Key::extended(scan::kF1).isExtended());
    EXPECT_FALSE(Key::character(kEsc).isExtended());
}

TEST(KeyboardTest, FunctionKeyWithAStringIsReadAsItsCharactersOnePerPoll) {
    Keyboard keyboard;
    keyboard.setFunctionKey(2, "LIST\r");
    // Function key scan codes run on from kF1, so kF1 + 1 is key number 2.
    keyboard.push(Key::extended(scan::kF1 + 1));
    keyboard.push(Key::character('x'));

    EXPECT_EQ(keyboard.pending(), 2u);  // the function key counts once
    std::vector<Key> expected = charactersOf("LIST\rx");
    EXPECT_EQ(drain(keyboard), expected);
}

TEST(KeyboardTest, FunctionKeyWithAnEmptyStringIsReadAsItself) {
    Keyboard keyboard;
    keyboard.setFunctionKey(1, "HELP");
    // Setting a string first shows that an empty one takes it away again; were the empty string
    // ignored, the key would still read as HELP.
    keyboard.setFunctionKey(1, "");
    keyboard.push(Key::extended(scan::kF1));
    keyboard.push(Key::extended(scan::kF10));

    EXPECT_EQ(drain(keyboard),
              (std::vector<Key>{Key::extended(scan::kF1), Key::extended(scan::kF10)}));
}

TEST(KeyboardTest, DiscardDropsWaitingKeysAndTheRestOfAnExpandingString) {
    Keyboard keyboard;
    keyboard.setFunctionKey(10, "ABC");
    keyboard.push(Key::extended(scan::kF10));
    keyboard.push(Key::character('x'));
    // Leaves B and C of the string unread and x still in the buffer, so discard has both kinds of
    // leftover to clear.
    ASSERT_EQ(keyboard.poll(), Key::character('A'));

    keyboard.discard();

    EXPECT_FALSE(keyboard.hasKey());
    EXPECT_EQ(keyboard.pending(), 0u);
    EXPECT_EQ(keyboard.poll(), std::nullopt);
    // A leftover B or C would be read ahead of this key.
    keyboard.push(Key::character('y'));
    EXPECT_EQ(drain(keyboard), charactersOf("y"));
}

TEST(KeyboardTest, AFullBufferDropsFurtherKeys) {
    Keyboard keyboard;
    std::vector<Key> kept;
    for (std::size_t i = 0; i < Keyboard::kBufferSize; ++i) {
        // A different character in each slot, so that the drained list shows the order as well as
        // which keys were kept.
        kept.push_back(Key::character(static_cast<std::uint8_t>('a' + i)));
        ASSERT_TRUE(keyboard.push(kept.back()));
    }
    EXPECT_FALSE(keyboard.push(Key::character('!')));
    EXPECT_FALSE(keyboard.push(Key::extended(scan::kF1)));

    EXPECT_EQ(drain(keyboard), kept);
    EXPECT_TRUE(keyboard.push(Key::character('!')));  // room again once read
}

TEST(KeyboardTest, FunctionKeyNumbersOutsideOneToTenAreIllegal) {
    Keyboard keyboard;
    keyboard.setFunctionKey(10, "END");
    EXPECT_EQ(keyboard.functionKey(10), "END");
    // The list counts from 0, so key 10 stands at index 9.
    EXPECT_EQ(keyboard.functionKeys()[9], "END");
    for (int number : {0, 11, -1}) {
        SCOPED_TRACE(number);
        try {
            keyboard.setFunctionKey(number, "X");
            // Records the failure without leaving the loop, so the remaining numbers are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const DosError& error) {
            EXPECT_EQ(error.number(), err::kIllegalFunctionCall);
        }
        EXPECT_THROW(keyboard.functionKey(number), DosError);
    }
}

TEST(ScanCodeTest, AltLettersFollowTheKeyboardRows) {
    struct Case {
        char letter;
        std::uint8_t scan;
    };
    // Codes go up by one along a row: Q is 16 and P, nine keys on, is 25; A starts the next at 30
    // and Z the last at 44. Lower case gives the same code, and anything but a letter gives 0.
    const Case cases[] = {{'Q', 16}, {'W', 17}, {'P', 25}, {'A', 30}, {'S', 31},
                          {'L', 38}, {'Z', 44}, {'X', 45}, {'M', 50}, {'q', 16},
                          {'m', 50}, {'1', 0},  {'@', 0},  {' ', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(scan::altLetter(c.letter), c.scan) << "Alt+" << c.letter;
    }
}

TEST(ScanCodeTest, AltDigitsRunFromOneToNineThenZero) {
    struct Case {
        char digit;
        std::uint8_t scan;
    };
    // The digits 1 to 9 give 119 plus the digit, and 0 comes after 9 with 129. The slash sits just
    // below '0' in ASCII, so it catches a range check that is off by one.
    const Case cases[] = {{'1', 120}, {'2', 121}, {'9', 128}, {'0', 129}, {'A', 0}, {'/', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(scan::altDigit(c.digit), c.scan) << "Alt+" << c.digit;
    }
}

}  // namespace
}  // namespace kv::pc
