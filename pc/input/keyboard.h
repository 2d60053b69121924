#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "pc/input/key.h"

namespace kv::pc {

// The keyboard buffer.  Front ends push keys; programs take them without waiting.
// F1-F10 carry programmable strings: a function key whose string is not empty is read as
// the characters of that string, one per read; with an empty string it reads as itself.
class Keyboard {
public:
    static constexpr std::size_t kBufferSize = 15;  // what the old buffer held; more is dropped

    // Adds a key typed by the user; returns false (and drops it) when the buffer is full.
    bool push(Key key);
    // Takes the next key, or nothing when none is waiting.  Never waits and never idles.
    std::optional<Key> poll();
    bool hasKey() const;
    // How many keys wait in the buffer (a function key counts once).
    std::size_t pending() const { return buffer_.size(); }
    // Discards every waiting key, including the rest of an expanding function-key string.
    void discard();

    // The BIOS shift-state byte (0040:0017): Insert 0x80, Caps Lock 0x40, Num Lock 0x20,
    // Scroll Lock 0x10, Alt 0x08, Ctrl 0x04, the shift keys 0x02 and 0x01.  The front end
    // keeps it as the host keyboard is; without one it stays 0.
    std::uint8_t shiftState() const { return shiftState_; }
    void setShiftState(std::uint8_t state) { shiftState_ = state; }

    void setFunctionKey(int number, std::string text);  // number 1-10; error 5 otherwise
    const std::string& functionKey(int number) const;
    const std::array<std::string, 10>& functionKeys() const { return functionKeys_; }

private:
    std::deque<Key> buffer_;
    std::string expanding_;
    std::array<std::string, 10> functionKeys_{};
    std::uint8_t shiftState_ = 0;
};

}  // namespace kv::pc
