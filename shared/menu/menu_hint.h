#pragma once

#include <cstdint>

#include "pc/text/text_screen.h"
#include "shared/shared_state.h"

namespace kv {

// The hint line of information level 3: row 25 is cleared and shows the menu line of the
// graphing program's command group whose letter is `letter` (A, D, F, G, M, P, S), taken from
// its prompt table.  Other letters leave row 25 blank.
void showMenuHint(pc::TextScreen& text, const SharedState& state, std::uint8_t letter);

// Writes `line` on `row` from column 1 without moving the cursor or scrolling, cut at the
// screen width, and blanks the rest of the row.
void writeWholeRow(pc::TextScreen& text, int row, std::string_view line);

}  // namespace kv
