#pragma once

#include <string>
#include <vector>

#include "pc/display/display.h"

namespace kv::render::testing {

// A small screen picture for the printer fixtures: '#' lit, '.' dark.  Its bytes cross every
// bit position and include a whole lit byte and a whole dark one.
inline const std::vector<std::string> kScreen{
    "#..#....#########.......", ".##.....#.#.............", "#...#..#.......##......#",
    "....##.........#.#.#.#.#", "#.#.#.#.#.#.#.#.#.......",
};

inline bool lit(int x, int y) { return kScreen[y][x] == '#'; }
inline int screenWidth() { return static_cast<int>(kScreen[0].size()); }
inline int screenHeight() { return static_cast<int>(kScreen.size()); }

// The screen's row y as bytes, high bit leftmost.
inline std::string rowBytes(int y) {
    std::string row(static_cast<std::size_t>(screenWidth() + 7) / 8, '\0');
    for (int x = 0; x < screenWidth(); ++x) {
        if (lit(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
    }
    return row;
}

inline int at(const pc::IndexedFrame& frame, int x, int y) {
    return frame.indices.at(static_cast<std::size_t>(y) * frame.width + x);
}

inline int inkCount(const pc::IndexedFrame& frame) {
    int count = 0;
    for (auto index : frame.indices) count += index != 0;
    return count;
}

}  // namespace kv::render::testing
