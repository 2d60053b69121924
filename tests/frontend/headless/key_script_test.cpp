/*
 * Checks how a key script turns into key presses, mouse events and screenshots, and how its errors
 * are reported. One table pairs a script of a single item with the one event it must give, another
 * pairs a broken script with its message, line and column. Plain tests cover mixed events, line
 * breaks and the empty script, and the last test reads scripts from a scratch folder through
 * loadKeyScript, which puts the file's path before the error.
 */
#include "frontend/common/key_script.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/frontend/headless/event_printers.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

using pc::Key;

// EXPECT_TRUE does not stop the test, so a script that fails to parse shows its message and place
// here and then a mismatch of events in the caller.
std::vector<ScriptEvent> eventsOf(std::string_view script) {
    const ParsedKeyScript parsed = parseKeyScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error << " at " << parsed.line << ":" << parsed.column;
    return parsed.events;
}

// The cast goes through the unsigned byte, so '\x82' becomes 130 even where char is signed.
Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
Key ext(std::uint8_t scan) { return Key::extended(scan); }

struct NameCase {
    std::string_view script;
    ScriptEvent event;
};

class KeyScriptName : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyScriptName, ReadsAsItsKeyOrEvent) {
    EXPECT_EQ(eventsOf(GetParam().script), std::vector<ScriptEvent>{GetParam().event});
}

// Function keys count up from 59, so {F9} is 67 and {F10} is 68. With Alt the digits run from 120
// for 1 to 129 for 0, which comes after 9, while Alt letters follow their places on the keyboard.
// The UTF-8 bytes C3 A9 and E2 96 91 must come out as the code page 437 bytes 0x82 and 0xB0.
INSTANTIATE_TEST_SUITE_P(
    EveryGroup, KeyScriptName,
    ::testing::Values(
        NameCase{"{Enter}", ch(13)}, NameCase{"{Esc}", ch(27)}, NameCase{"{Tab}", ch(9)},
        NameCase{"{S-Tab}", ext(15)}, NameCase{"{Bksp}", ch(8)}, NameCase{"{Space}", ch(' ')},
        NameCase{"{Up}", ext(72)}, NameCase{"{Down}", ext(80)}, NameCase{"{Left}", ext(75)},
        NameCase{"{Right}", ext(77)}, NameCase{"{Home}", ext(71)}, NameCase{"{End}", ext(79)},
        NameCase{"{PgUp}", ext(73)}, NameCase{"{PgDn}", ext(81)}, NameCase{"{Ins}", ext(82)},
        NameCase{"{Del}", ext(83)}, NameCase{"{F1}", ext(59)}, NameCase{"{F9}", ext(67)},
        NameCase{"{F10}", ext(68)}, NameCase{"{Alt+Q}", ext(16)}, NameCase{"{Alt+A}", ext(30)},
        NameCase{"{Alt+Z}", ext(44)}, NameCase{"{Alt+M}", ext(50)}, NameCase{"{Alt+1}", ext(120)},
        NameCase{"{Alt+9}", ext(128)}, NameCase{"{Alt+0}", ext(129)}, NameCase{"{Ctrl+A}", ch(1)},
        NameCase{"{Ctrl+Z}", ch(26)}, NameCase{"{Ctrl+Home}", ext(119)},
        NameCase{"{Ctrl+End}", ext(117)}, NameCase{"{Ctrl+Left}", ext(115)},
        NameCase{"{Ctrl+Right}", ext(116)}, NameCase{"{Mouse 12,340}", MouseMove{12, 340}},
        NameCase{"{Mouse 0, 7}", MouseMove{0, 7}}, NameCase{"{Click}", MouseClick{0}},
        NameCase{"{RClick}", MouseClick{1}},
        NameCase{"{Shot out/first shot.png}", Screenshot{"out/first shot.png"}},
        NameCase{"{{", ch('{')}, NameCase{"}", ch('}')}, NameCase{"\xC3\xA9", ch('\x82')},
        NameCase{"\xE2\x96\x91", ch('\xB0')}));

TEST(KeyScript, TypesCharactersAsTheyStandAndIgnoresLineBreaks) {
    // Both CR and LF vanish, but the space that begins the third line is typed. {{ stands for one
    // brace, so the x and the lone } after it are plain characters.
    EXPECT_EQ(eventsOf("Gl\r\n{{x}\n 2{Enter}"),
              (std::vector<ScriptEvent>{ch('G'), ch('l'), ch('{'), ch('x'), ch('}'), ch(' '),
                                        ch('2'), ch(13)}));
    EXPECT_TRUE(eventsOf("").empty());
}

TEST(KeyScript, KeepsTheOrderOfKeysAndEvents) {
    EXPECT_EQ(eventsOf("{Mouse 5,6}{Click}A{Shot a.png}{F2}"),
              (std::vector<ScriptEvent>{MouseMove{5, 6}, MouseClick{0}, ch('A'),
                                        Screenshot{"a.png"}, ext(60)}));
}

struct ErrorCase {
    std::string_view script;
    std::string_view error;
    int line;
    int column;
};

class KeyScriptError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(KeyScriptError, NamesTheProblemAndWhereItIs) {
    const ParsedKeyScript parsed = parseKeyScript(GetParam().script);
    EXPECT_EQ(parsed.error, GetParam().error);
    EXPECT_EQ(parsed.line, GetParam().line);
    EXPECT_EQ(parsed.column, GetParam().column);
    EXPECT_TRUE(parsed.events.empty());
}

// Lines and columns count from 1, and a brace error points at the opening brace. Columns count
// characters, not bytes: after the two bytes of one accented letter, {F11} is at column 2. Names
// are case-sensitive, and a line break inside braces leaves them unclosed.
INSTANTIATE_TEST_SUITE_P(
    Errors, KeyScriptError,
    ::testing::Values(
        ErrorCase{"ab{Foo}", "unknown name {Foo}", 1, 3},
        ErrorCase{"a\nbc\r\n  {enter}", "unknown name {enter}", 3, 3},
        ErrorCase{"\xC3\xA9{F11}", "unknown name {F11}", 1, 2},
        ErrorCase{"{F0}", "unknown name {F0}", 1, 1},
        ErrorCase{"{Alt+a}", "unknown name {Alt+a}", 1, 1},
        ErrorCase{"{Ctrl+1}", "unknown name {Ctrl+1}", 1, 1},
        ErrorCase{"{}", "unknown name {}", 1, 1}, ErrorCase{"x{Enter", "unclosed brace", 1, 2},
        ErrorCase{"{Esc\n}", "unclosed brace", 1, 1},
        ErrorCase{"{Mouse 1}", "bad mouse position {Mouse 1} (use {Mouse X,Y})", 1, 1},
        ErrorCase{"{Mouse -1,2}", "bad mouse position {Mouse -1,2} (use {Mouse X,Y})", 1, 1},
        ErrorCase{"{Mouse 1,2x}", "bad mouse position {Mouse 1,2x} (use {Mouse X,Y})", 1, 1},
        ErrorCase{"{Shot }", "screenshot without a file name {Shot }", 1, 1},
        ErrorCase{"ok\n\xFF", "not UTF-8 text", 2, 1}, ErrorCase{"\xC3", "not UTF-8 text", 1, 1},
        ErrorCase{"\xE2\x82\xAC", "character \xE2\x82\xAC has no code page 437 code", 1, 1}));

class KeyScriptFile : public pc::ScratchFolder {};

TEST_F(KeyScriptFile, LoadsAFileAndPrefixesErrorsWithItsName) {
    const auto good = put("good.txt", "Q{Enter}");
    EXPECT_EQ(loadKeyScript(good).events, (std::vector<ScriptEvent>{ch('Q'), ch(13)}));
    EXPECT_EQ(loadKeyScript(good).error, "");

    const auto bad = put("bad.txt", "Q\n {Nope}");
    EXPECT_EQ(loadKeyScript(bad).error, bad.string() + ":2:2: unknown name {Nope}");

    EXPECT_EQ(loadKeyScript(root() / "missing.txt").error,
              (root() / "missing.txt").string() + ": cannot read the key script");
    // On some systems a folder can be opened like a file and fails when it is read, so it must
    // give the same error as a missing file.
    EXPECT_EQ(loadKeyScript(root()).error, root().string() + ": cannot read the key script");
}

}  // namespace
}  // namespace kv
