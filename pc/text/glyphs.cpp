#include "pc/text/glyphs.h"

#include <algorithm>

#include "pc/text/adapter_font.h"

namespace kv::pc {

CellRows glyphRows(std::uint8_t code, int height, const std::optional<UserGlyphTable>& user) {
    CellRows rows{};
    if (user && code >= 128) {
        const auto first = user->begin() + (code - 128) * 8;
        std::copy(first, first + 8, rows.begin());
        return rows;
    }
    const std::uint8_t* font = height == 14 ? kAdapterFont8x14.data() : kAdapterFont8x8.data();
    const std::uint8_t* first = font + code * height;
    std::copy(first, first + height, rows.begin());
    return rows;
}

}  // namespace kv::pc
