/*
 * Lays out the function-key labels as one string of exactly `columns` characters, starting from
 * blanks and overwriting only the cells in use.
 */
#include "pc/text/key_line.h"

#include <algorithm>

namespace kv::pc {

namespace {

constexpr int kCellsPerKey = 8;
constexpr std::size_t kShownCharacters = 6;

char shown(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127 ? ' ' : c;
}

}  // namespace

std::string keyLineText(std::span<const std::string> labels, int columns) {
    std::string line(static_cast<std::size_t>(columns), ' ');
    const int keys = columns / kCellsPerKey;
    for (int key = 0; key < keys; ++key) {
        const std::size_t at = static_cast<std::size_t>(key * kCellsPerKey);
        // The tenth key has key = 9, and 10 % 10 gives '0'.
        line[at] = static_cast<char>('0' + (key + 1) % 10);
        if (static_cast<std::size_t>(key) >= labels.size()) continue;
        const std::string& label = labels[key];
        const std::size_t count = std::min(label.size(), kShownCharacters);
        // Fills at most at + 1 to at + 6, which leaves at + 7 blank between keys.
        std::transform(label.begin(), label.begin() + count, line.begin() + at + 1, shown);
    }
    return line;
}

}  // namespace kv::pc
