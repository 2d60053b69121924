/*
 * Supplies the pixel rows of a character and, in the other direction, finds the code that a cell's
 * pixels show. Both directions go through glyphRows, so a look-up matches exactly what is drawn.
 */
#include "pc/text/glyphs.h"

#include <algorithm>

#include "pc/text/adapter_font.h"

namespace kv::pc {

namespace {

// The order in which codes claim a glyph that several share.
constexpr std::array<std::uint8_t, 255> matchOrder() {
    // The ranges hold 94, 128 and 32 codes, and 127 makes 255. Code 32 is left out, so codeOf
    // never answers it; charAt handles an empty cell itself.
    std::array<std::uint8_t, 255> order{};
    std::size_t next = 0;
    for (int code = 33; code <= 126; ++code) order[next++] = static_cast<std::uint8_t>(code);
    for (int code = 128; code <= 255; ++code) order[next++] = static_cast<std::uint8_t>(code);
    for (int code = 0; code <= 31; ++code) order[next++] = static_cast<std::uint8_t>(code);
    order[next] = 127;
    return order;
}

constexpr std::array<std::uint8_t, 255> kMatchOrder = matchOrder();

}  // namespace

CellRows glyphRows(std::uint8_t code, int height, const std::optional<UserGlyphTable>& user) {
    CellRows rows{};
    if (user && code >= 128) {
        // Code 128 starts at byte 0 and code 255 at byte 1016, the last eight of the table.
        const auto first = user->begin() + (code - 128) * 8;
        std::copy(first, first + 8, rows.begin());
        return rows;
    }
    const std::uint8_t* font = height == 14 ? kAdapterFont8x14.data() : kAdapterFont8x8.data();
    const std::uint8_t* first = font + code * height;
    std::copy(first, first + height, rows.begin());
    return rows;
}

GlyphTable::GlyphTable() { setUserGlyphs(std::nullopt); }

void GlyphTable::setUserGlyphs(const std::optional<UserGlyphTable>& user) {
    // Must come before the loop, because rows() reads user_.
    user_ = user;
    codes8_.clear();
    codes14_.clear();
    for (std::uint8_t code : kMatchOrder) {
        // try_emplace keeps an entry that is already there, so the earliest code in kMatchOrder
        // owns a shared glyph.
        codes8_.try_emplace(rows(code, 8), code);
        codes14_.try_emplace(rows(code, 14), code);
    }
}

std::optional<std::uint8_t> GlyphTable::codeOf(const CellRows& rows, int height) const {
    const auto& codes = height == 14 ? codes14_ : codes8_;
    const auto found = codes.find(rows);
    if (found == codes.end()) return std::nullopt;
    return found->second;
}

}  // namespace kv::pc
