#include "fontpr/generator/bitmap_sets.h"

#include <array>
#include <functional>

namespace kv::fontgen {

namespace {

constexpr int kRows = 8;
constexpr int kGlyphs = 128;

using Glyph = std::array<std::uint8_t, kRows>;

BitmapFont transformed(std::span<const std::uint8_t> adapter,
                       const std::function<Glyph(const Glyph&)>& change) {
    BitmapFont font{};
    for (int code = 0; code < kGlyphs; ++code) {
        Glyph glyph{};
        for (int row = 0; row < kRows; ++row) glyph[row] = adapter[code * kRows + row];
        const Glyph result = change(glyph);
        for (int row = 0; row < kRows; ++row) font[code * kRows + row] = result[row];
    }
    return font;
}

// How far each row moves right: the glyphs stand on row 6, their base line.
constexpr std::array<int, kRows> kItalicShift{2, 2, 1, 1, 1, 0, 0, 0};

}  // namespace

BitmapFont boldSet(std::span<const std::uint8_t> adapter) {
    return transformed(adapter, [](const Glyph& g) {
        Glyph out{};
        for (int row = 0; row < kRows; ++row) out[row] = g[row] | g[row] >> 1;
        return out;
    });
}

BitmapFont italicSet(std::span<const std::uint8_t> adapter) {
    return transformed(adapter, [](const Glyph& g) {
        Glyph out{};
        for (int row = 0; row < kRows; ++row) out[row] = g[row] >> kItalicShift[row];
        return out;
    });
}

BitmapFont outlineSet(std::span<const std::uint8_t> adapter) {
    return transformed(adapter, [](const Glyph& g) {
        // Grown by one pixel across and down only, so the outline stays one pixel thin and
        // the hollow letters keep to their cells.
        Glyph grown{};
        for (int row = 0; row < kRows; ++row) {
            const std::uint8_t r = g[row];
            grown[row] |= r | r >> 1 | static_cast<std::uint8_t>(r << 1);
            if (row > 0) grown[row] |= g[row - 1];
            if (row + 1 < kRows) grown[row] |= g[row + 1];
        }
        Glyph out{};
        for (int row = 0; row < kRows; ++row) out[row] = grown[row] & ~g[row];
        return out;
    });
}

}  // namespace kv::fontgen
