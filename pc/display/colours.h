#pragma once

#include <array>
#include <cstdint>

namespace kv::pc {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The sixteen colours of the CGA (and the EGA's default palette), in the usual order:
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8-15 bright.
Rgb cgaColour(int index);

// An EGA palette entry is a six-bit rgbRGB value: bits 0-2 the two-thirds components
// (blue, green, red), bits 3-5 the one-third components.
Rgb egaColour(int value64);

// The EGA palette entry that shows CGA colour `index` (0-15), as loaded at mode set.
int egaDefaultPaletteEntry(int index);

}  // namespace kv::pc
