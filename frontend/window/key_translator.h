#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "pc/input/key.h"

namespace kv::frontend {

// Keys the window keeps for itself; they never reach the suite.
enum class HostCommand {
    kNone,
    kToggleFullScreen,  // Alt+Enter or F11
    kScreenshot,        // F12
    kShowPrint,         // Shift+F12: the page printed last, until the next key
};

HostCommand hostCommandOf(const SDL_Keysym& key);

// The PC's shift-state byte for the host's modifier keys and locks.
std::uint8_t shiftStateOf(SDL_Keymod mod);

// Turns the host's key and text events into the keys a PC keyboard gives.
//
// SDL reports a key that types text twice: a key event, then a text event with what the host
// layout made of it (Shift, Caps Lock, dead keys and AltGr applied).  Printable characters are
// taken from the text event, so the user's layout decides them.  Every other key, and every
// key held with Ctrl or the left Alt, is taken from the key event, and the text event that
// may follow it is dropped so that nothing arrives twice.  The right Alt is left to the layout:
// on many it is AltGr, which types characters such as the backslash of a DOS path.
class KeyTranslator {
public:
    // The keys an event gives, in order: none for most events, several for a text event that
    // carries more than one character (an input method may commit a whole word).
    std::vector<pc::Key> translate(const SDL_Event& event);

private:
    bool dropNextText_ = false;
};

}  // namespace kv::frontend
