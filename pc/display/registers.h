#pragma once

#include <cstdint>

namespace kv::pc {

// The CGA colour-select register (port 0x3D9).  In 320x200 the low nibble is the background
// colour and bit 5 picks palette 0 (green, red, brown) or 1 (cyan, magenta, white); in 640x200
// the low nibble is the foreground colour.  Bit 4 brightens the 320x200 foreground colours.
struct ColourSelect {
    std::uint8_t value = 0;

    int colour() const { return value & 0x0F; }
    bool intensity() const { return (value & 0x10) != 0; }
    int palette() const { return (value >> 5) & 1; }
};

// EGA sequencer register 2 (Map Mask, port 0x3C4 index 2): which planes a byte write reaches.
struct MapMask {
    std::uint8_t planes = 0x0F;

    bool writes(int plane) const { return ((planes >> plane) & 1) != 0; }
};

// EGA graphics controller register 4 (Read Map Select, port 0x3CE index 4): the plane a byte
// read returns.
struct ReadMapSelect {
    std::uint8_t plane = 0;
};

}  // namespace kv::pc
