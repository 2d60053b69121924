#pragma once

#include <cstdint>
#include <string>

namespace kv::pc {

// Scan codes of the extended keys, as the second byte of a two-byte key.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlPgDn = 118;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kCtrlPgUp = 132;
// Alt+1 ... Alt+9, Alt+0 are 120-129.
inline constexpr std::uint8_t kAlt1 = 120;
// The scan code of Alt+letter (A-Z), or 0 for anything else.
std::uint8_t altLetter(char letter);
// The letter (A-Z) of an Alt+letter scan code, or 0 for any other.
char letterOfAlt(std::uint8_t scanCode);
std::uint8_t altDigit(char digit);
}  // namespace scan

// One key as a program reads it: a character, or code 0 followed by a scan code.
struct Key {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;

    static Key character(std::uint8_t c) { return Key{c, 0}; }
    static Key extended(std::uint8_t scanCode) { return Key{0, scanCode}; }
    bool isExtended() const { return code == 0; }
    // One byte, or the two bytes 0 and the scan code.
    std::string text() const;

    friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kBackspace = 8;

}  // namespace kv::pc
