#include "pc/display/colours.h"

namespace kv::pc {

namespace {

// Each colour gun has four levels on these adapters; a two-thirds and a one-third signal add up.
constexpr std::uint8_t kTwoThirds = 0xAA;
constexpr std::uint8_t kOneThird = 0x55;

std::uint8_t gun(int value64, int twoThirdsBit, int oneThirdBit) {
    return static_cast<std::uint8_t>(((value64 >> twoThirdsBit) & 1) * kTwoThirds +
                                     ((value64 >> oneThirdBit) & 1) * kOneThird);
}

}  // namespace

Rgb cgaColour(int index) { return egaColour(egaDefaultPaletteEntry(index)); }

Rgb egaColour(int value64) {
    return Rgb{gun(value64, 2, 5), gun(value64, 1, 4), gun(value64, 0, 3)};
}

int egaDefaultPaletteEntry(int index) {
    index &= 0x0F;
    // The CGA monitor turns dark yellow into brown by halving its green; the EGA reproduces
    // that with entry 6 = red two-thirds plus green one-third.
    if (index == 6) return 0x14;
    // Bright colours add the one-third signal of every gun to the base colour.
    if (index >= 8) return 0x38 | (index & 7);
    return index;
}

}  // namespace kv::pc
