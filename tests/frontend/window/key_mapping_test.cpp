/*
 * Feeds key presses and text as SDL would report them into an open window and compares the PC keys
 * that come out. A parameterised test runs a table of cases: open, queue the presses, let the
 * window idle, then look at what arrived. Two more tests cover text without key events and text
 * after a key that types none, and the last calls shiftStateOf without a window.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/headless/event_printers.h"
#include "tests/frontend/window/window_fixture.h"

namespace kv::frontend {
namespace {

using pc::Key;
namespace scan = pc::scan;

Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
// Takes a number, for control codes such as 13 and for code page 437 values above 127.
Key code(int c) { return Key::character(static_cast<std::uint8_t>(c)); }
Key ext(int s) { return Key::extended(static_cast<std::uint8_t>(s)); }

// One key press as SDL reports it (see WindowTest::pushPress).
struct Press {
    SDL_Keycode key;
    Uint16 modifiers = KMOD_NONE;
    // Null means that the case gives no text for this press, as for F1 or a cursor key.
    const char* text = nullptr;
    // The physical place matters where the layout's own key says too little: the key that gives &
    // in the place of 1 must still count as Alt+1.
    SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
};

struct KeyCase {
    const char* name;
    std::vector<Press> presses;
    std::vector<Key> arrives;
};

// Without this, GoogleTest would print the bytes of the struct when a case fails.
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << keyCase.name; }

// The text decides for printable keys: Shift or Caps Lock is already in it, and the Euro sign,
// which code page 437 lacks, gives nothing. Left Alt turns a letter or digit into its scan code
// and the text is dropped, but with right Alt the text stands, as layouts use it for characters
// such as @. F1 starts at 59 plain, 84 with Shift, 94 with Ctrl and 104 with Alt, so Ctrl+F2 is 95
// and Alt+F10 is 113.
const KeyCase kKeyCases[] = {
    // Printable keys arrive once, as the host layout typed them.
    {"LetterAsTyped", {{SDLK_a, KMOD_NONE, "a"}}, {ch('a')}},
    {"ShiftGivesCapitals", {{SDLK_a, KMOD_LSHIFT, "A"}}, {ch('A')}},
    {"CapsLockGivesCapitals", {{SDLK_q, KMOD_CAPS, "Q"}}, {ch('Q')}},
    {"DigitsAndPunctuation",
     {{SDLK_7, KMOD_NONE, "7"},
      {SDLK_SEMICOLON, KMOD_NONE, ";"},
      {SDLK_SLASH, KMOD_RSHIFT, "?"},
      {SDLK_SPACE, KMOD_NONE, " "}},
     {ch('7'), ch(';'), ch('?'), ch(' ')}},
    {"BracesAreTypedAsThemselves",
     {{SDLK_LEFTBRACKET, KMOD_SHIFT, "{"}, {SDLK_RIGHTBRACKET, KMOD_SHIFT, "}"}},
     {ch('{'), ch('}')}},
    {"RightAltIsLeftToTheLayout",
     {{SDLK_q, KMOD_RALT, "@"}, {SDLK_MINUS, KMOD_RALT, "\\"}},
     {ch('@'), ch('\\')}},
    {"AccentedLettersAsCodePage437",
     {{SDLK_e, KMOD_NONE, "\xC3\xA9"}, {SDLK_u, KMOD_NONE, "\xC3\xBC"}},
     {code(130), code(129)}},
    {"CharacterThePcCannotShowTypesNothing",
     {{SDLK_e, KMOD_RALT, "\xE2\x82\xAC"}, {SDLK_b, KMOD_NONE, "b"}},
     {ch('b')}},
    {"KeypadDigitsWithNumLock", {{SDLK_KP_7, KMOD_NUM, "7"}}, {ch('7')}},

    // Control keys.
    {"EnterOnEitherKey", {{SDLK_RETURN}, {SDLK_KP_ENTER}}, {code(13), code(13)}},
    {"EscTabBackspace",
     {{SDLK_ESCAPE}, {SDLK_TAB}, {SDLK_BACKSPACE}},
     {code(27), code(9), code(8)}},
    {"ShiftTab", {{SDLK_TAB, KMOD_LSHIFT}}, {ext(scan::kShiftTab)}},

    // Function keys, plain and shifted.
    {"FunctionKeys", {{SDLK_F1}, {SDLK_F5}, {SDLK_F10}}, {ext(59), ext(63), ext(68)}},
    {"ShiftedFunctionKeys",
     {{SDLK_F1, KMOD_LSHIFT}, {SDLK_F2, KMOD_LCTRL}, {SDLK_F10, KMOD_LALT}},
     {ext(84), ext(95), ext(113)}},

    // The cursor block, and the keypad while Num Lock is off.
    {"CursorBlock",
     {{SDLK_HOME},
      {SDLK_END},
      {SDLK_PAGEUP},
      {SDLK_PAGEDOWN},
      {SDLK_UP},
      {SDLK_DOWN},
      {SDLK_LEFT},
      {SDLK_RIGHT},
      {SDLK_INSERT},
      {SDLK_DELETE}},
     {ext(scan::kHome), ext(scan::kEnd), ext(scan::kPgUp), ext(scan::kPgDn), ext(scan::kUp),
      ext(scan::kDown), ext(scan::kLeft), ext(scan::kRight), ext(scan::kIns), ext(scan::kDel)}},
    {"KeypadWithoutNumLock",
     {{SDLK_KP_7},
      {SDLK_KP_9},
      {SDLK_KP_1},
      {SDLK_KP_3},
      {SDLK_KP_8},
      {SDLK_KP_2},
      {SDLK_KP_4},
      {SDLK_KP_6},
      {SDLK_KP_0},
      {SDLK_KP_PERIOD}},
     {ext(scan::kHome), ext(scan::kPgUp), ext(scan::kEnd), ext(scan::kPgDn), ext(scan::kUp),
      ext(scan::kDown), ext(scan::kLeft), ext(scan::kRight), ext(scan::kIns), ext(scan::kDel)}},
    {"ShiftLeavesCursorKeysAlone", {{SDLK_HOME, KMOD_LSHIFT}}, {ext(scan::kHome)}},

    // Alt+letter and Alt+digit arrive once although SDL also reports the text.
    {"AltLetters",
     {{SDLK_a, KMOD_LALT, "a"},
      {SDLK_q, KMOD_LALT, "q"},
      {SDLK_m, KMOD_LALT, "m"},
      {SDLK_z, KMOD_LALT | KMOD_LSHIFT, "Z"}},
     {ext(30), ext(16), ext(50), ext(44)}},
    {"AltDigits",
     {{SDLK_1, KMOD_LALT, "1"}, {SDLK_9, KMOD_LALT, "9"}, {SDLK_0, KMOD_LALT, "0"}},
     {ext(120), ext(128), ext(129)}},
    {"AltDigitByPlaceOnLayoutsWithShiftedDigits",
     {{SDLK_AMPERSAND, KMOD_LALT, "&", SDL_SCANCODE_1}},
     {ext(120)}},
    {"AltLetterByPlaceOnLayoutsWithoutLatinLetters",
     {{0x0444, KMOD_LALT, "\xD1\x84", SDL_SCANCODE_A}},
     {ext(30)}},

    // Ctrl+letter and the Ctrl cursor keys.
    {"CtrlLetters",
     {{SDLK_a, KMOD_LCTRL}, {SDLK_c, KMOD_RCTRL, "c"}, {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT}},
     {code(1), code(3), code(26)}},
    {"CtrlCursorKeys",
     {{SDLK_HOME, KMOD_LCTRL},
      {SDLK_END, KMOD_LCTRL},
      {SDLK_LEFT, KMOD_LCTRL},
      {SDLK_RIGHT, KMOD_LCTRL},
      {SDLK_PAGEUP, KMOD_LCTRL},
      {SDLK_PAGEDOWN, KMOD_RCTRL},
      {SDLK_UP, KMOD_LCTRL},
      {SDLK_DOWN, KMOD_LCTRL}},
     {ext(scan::kCtrlHome), ext(scan::kCtrlEnd), ext(scan::kCtrlLeft), ext(scan::kCtrlRight),
      ext(scan::kCtrlPgUp), ext(scan::kCtrlPgDn), ext(141), ext(145)}},

    // The window's own keys never reach the suite.
    {"HostKeysStayWithTheWindow",
     {{SDLK_F11},
      {SDLK_RETURN, KMOD_LALT},
      {SDLK_RETURN, KMOD_LALT},
      {SDLK_F11, KMOD_LSHIFT},
      {SDLK_x, KMOD_NONE, "x"}},
     {ch('x')}},
};

// WindowTest is already a GoogleTest fixture, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class KeyMapping : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMapping, ArrivesAsThePcKeys) {
    open();
    for (const Press& press : GetParam().presses) {
        pushPress(press.key, press.modifiers, press.text, press.place);
    }
    // One idle call handles the whole queue, so a case with several presses also shows that they
    // do not disturb each other.
    idle();
    EXPECT_EQ(keysArrived(), GetParam().arrives);
}

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Groups, KeyMapping, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TextFromAnInputMethodArrivesWithoutKeyEvents) {
    open();
    // One text of two letters must come out as two keys, in order.
    pushText("ab");
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{ch('a'), ch('b')}));
}

TEST_F(WindowTest, TextAfterAKeyWithoutTextIsNotDropped) {
    // F1 types no text; the text of the next key press must still arrive.
    open();
    pushPress(SDLK_F1);
    pushPress(SDLK_a, KMOD_NONE, "a");
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{ext(59), ch('a')}));
}

TEST(ShiftState, TheHostsModifiersAndLocksAsThePcsShiftStateByte) {
    EXPECT_EQ(shiftStateOf(KMOD_NONE), 0);
    EXPECT_EQ(shiftStateOf(KMOD_CAPS), 0x40);
    EXPECT_EQ(shiftStateOf(KMOD_NUM), 0x20);
    EXPECT_EQ(shiftStateOf(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_RSHIFT)), 0x03);
    // 0x4C is Caps Lock 0x40, Alt 0x08 and Ctrl 0x04. The cast is needed because joining the flags
    // gives an int.
    EXPECT_EQ(shiftStateOf(static_cast<SDL_Keymod>(KMOD_RCTRL | KMOD_LALT | KMOD_CAPS)), 0x4C);
}

}  // namespace
}  // namespace kv::frontend
