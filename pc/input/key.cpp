#include "pc/input/key.h"

#include <string_view>

namespace kv::pc {

namespace scan {

namespace {
// The letters in the order of the keyboard's rows: Alt+letter reports the key's position,
// so each row's letters carry consecutive scan codes.
struct LetterRow {
    std::string_view letters;
    std::uint8_t firstScan;
};
constexpr LetterRow kLetterRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
}  // namespace

std::uint8_t altLetter(char letter) {
    const char upper =
        (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (const LetterRow& row : kLetterRows) {
        const std::size_t position = row.letters.find(upper);
        if (position != std::string_view::npos) {
            return static_cast<std::uint8_t>(row.firstScan + position);
        }
    }
    return 0;
}

char letterOfAlt(std::uint8_t scanCode) {
    for (const LetterRow& row : kLetterRows) {
        if (scanCode >= row.firstScan && scanCode < row.firstScan + row.letters.size()) {
            return row.letters[scanCode - row.firstScan];
        }
    }
    return 0;
}

std::uint8_t altDigit(char digit) {
    // The digit row runs 1 ... 9, 0, so Alt+0 comes last.
    if (digit == '0') return kAlt1 + 9;
    if (digit >= '1' && digit <= '9') return static_cast<std::uint8_t>(kAlt1 + (digit - '1'));
    return 0;
}

}  // namespace scan

std::string Key::text() const {
    if (isExtended()) return std::string{'\0', static_cast<char>(scan)};
    return std::string(1, static_cast<char>(code));
}

}  // namespace kv::pc
