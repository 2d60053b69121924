#include "frontend/window/key_translator.h"

#include <optional>
#include <string>
#include <string_view>

#include "frontend/common/key_script.h"

namespace kv::frontend {

namespace {

using pc::Key;

// Scan codes of shifted function keys and of Ctrl+Up and Ctrl+Down (the latter two from the
// enhanced keyboard), which no program names but a PC keyboard gives.
constexpr std::uint8_t kShiftF1 = 84;
constexpr std::uint8_t kCtrlF1 = 94;
constexpr std::uint8_t kAltF1 = 104;
constexpr std::uint8_t kCtrlUp = 141;
constexpr std::uint8_t kCtrlDown = 145;

struct Modifiers {
    bool shift;
    bool ctrl;
    bool alt;  // the left Alt only: the right one is AltGr on many layouts

    explicit Modifiers(Uint16 mod)
        : shift(mod & KMOD_SHIFT), ctrl(mod & KMOD_CTRL), alt(mod & KMOD_LALT) {}
};

// The cursor block and its twins on the keypad, which act as cursor keys while Num Lock is
// off (with Num Lock on they type digits, which arrive as text).
struct CursorKey {
    SDL_Keycode key;
    SDL_Keycode keypadKey;
    std::uint8_t scan;
    std::uint8_t scanWithCtrl;
};
constexpr CursorKey kCursorKeys[] = {
    {SDLK_HOME, SDLK_KP_7, pc::scan::kHome, pc::scan::kCtrlHome},
    {SDLK_UP, SDLK_KP_8, pc::scan::kUp, kCtrlUp},
    {SDLK_PAGEUP, SDLK_KP_9, pc::scan::kPgUp, pc::scan::kCtrlPgUp},
    {SDLK_LEFT, SDLK_KP_4, pc::scan::kLeft, pc::scan::kCtrlLeft},
    {SDLK_RIGHT, SDLK_KP_6, pc::scan::kRight, pc::scan::kCtrlRight},
    {SDLK_END, SDLK_KP_1, pc::scan::kEnd, pc::scan::kCtrlEnd},
    {SDLK_DOWN, SDLK_KP_2, pc::scan::kDown, kCtrlDown},
    {SDLK_PAGEDOWN, SDLK_KP_3, pc::scan::kPgDn, pc::scan::kCtrlPgDn},
    {SDLK_INSERT, SDLK_KP_0, pc::scan::kIns, pc::scan::kIns},
    {SDLK_DELETE, SDLK_KP_PERIOD, pc::scan::kDel, pc::scan::kDel},
};

std::optional<Key> cursorKey(const SDL_Keysym& key, Modifiers modifiers) {
    const bool numLock = key.mod & KMOD_NUM;
    for (const CursorKey& cursor : kCursorKeys) {
        if (key.sym == cursor.key || (key.sym == cursor.keypadKey && !numLock)) {
            return Key::extended(modifiers.ctrl ? cursor.scanWithCtrl : cursor.scan);
        }
    }
    return std::nullopt;
}

std::optional<Key> functionKey(const SDL_Keysym& key, Modifiers modifiers) {
    if (key.sym < SDLK_F1 || key.sym > SDLK_F10) return std::nullopt;
    const std::uint8_t first = modifiers.alt     ? kAltF1
                               : modifiers.ctrl  ? kCtrlF1
                               : modifiers.shift ? kShiftF1
                                                 : pc::scan::kF1;
    return Key::extended(static_cast<std::uint8_t>(first + (key.sym - SDLK_F1)));
}

// The letter a key stands for with Ctrl or Alt: the layout's letter, or on layouts without
// Latin letters the one at the key's place on a US keyboard.  0 for other keys.
char letterOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
    }
    return 0;
}

// The digit of a key on the top row, by its place (some layouts need Shift for digits there).
char topRowDigitOf(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_0) return '0';
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
        return static_cast<char>('1' + (key.scancode - SDL_SCANCODE_1));
    }
    return 0;
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
    const Modifiers modifiers(key.mod);
    if (auto function = functionKey(key, modifiers)) return function;
    if (auto cursor = cursorKey(key, modifiers)) return cursor;
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::character(pc::kEnter);
        case SDLK_ESCAPE: return Key::character(pc::kEsc);
        case SDLK_BACKSPACE: return Key::character(pc::kBackspace);
        case SDLK_TAB:
            return modifiers.shift ? Key::extended(pc::scan::kShiftTab) : Key::character(pc::kTab);
        default: break;
    }
    if (modifiers.alt) {
        if (const char letter = letterOf(key)) return Key::extended(pc::scan::altLetter(letter));
        if (const char digit = topRowDigitOf(key)) return Key::extended(pc::scan::altDigit(digit));
    }
    if (modifiers.ctrl) {
        if (const char letter = letterOf(key)) {
            return Key::character(static_cast<std::uint8_t>(letter - 'a' + 1));
        }
    }
    return std::nullopt;  // a printable key: its character comes with the text event
}

// Typed text as the keys of its code page 437 characters.  It is typed exactly as a key script
// types its characters, once braces are doubled; text with a character the PC cannot show
// types nothing.
std::vector<Key> keysOfText(std::string_view text) {
    std::string script;
    for (const char c : text) {
        script += c;
        if (c == '{') script += '{';
    }
    std::vector<Key> keys;
    for (const ScriptEvent& event : parseKeyScript(script).events) {
        if (const Key* key = std::get_if<Key>(&event)) keys.push_back(*key);
    }
    return keys;
}

}  // namespace

std::vector<Key> KeyTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const std::optional<Key> key = keyOf(event.key.keysym);
            dropNextText_ = key.has_value();
            if (key) return {*key};
            return {};
        }
        case SDL_TEXTINPUT:
            if (dropNextText_) {
                dropNextText_ = false;
                return {};
            }
            return keysOfText(event.text.text);
        default: return {};
    }
}

std::uint8_t shiftStateOf(SDL_Keymod mod) {
    std::uint8_t state = 0;
    if (mod & KMOD_RSHIFT) state |= 0x01;
    if (mod & KMOD_LSHIFT) state |= 0x02;
    if (mod & KMOD_CTRL) state |= 0x04;
    if (mod & KMOD_ALT) state |= 0x08;
    if (mod & KMOD_NUM) state |= 0x20;
    if (mod & KMOD_CAPS) state |= 0x40;
    return state;
}

HostCommand hostCommandOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_F11: return HostCommand::kToggleFullScreen;
        case SDLK_F12:
            return (key.mod & KMOD_SHIFT) ? HostCommand::kShowPrint : HostCommand::kScreenshot;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return (key.mod & KMOD_ALT) ? HostCommand::kToggleFullScreen : HostCommand::kNone;
        default: return HostCommand::kNone;
    }
}

}  // namespace kv::frontend
