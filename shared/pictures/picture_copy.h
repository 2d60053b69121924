#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/display/display.h"
#include "pc/text/text_screen.h"

namespace kv {

// A copy of the picture on show, to put back after a prompt or a listing drew over it: the
// active page of each plane of the mode's memory (the whole buffer of a CGA screen).  Taking and
// restoring it leaves Map Mask and Read Map Select as they were.  Restore into the mode it was
// taken in.
class PictureCopy {
public:
    explicit PictureCopy(pc::Display& display);

    void restore(pc::Display& display) const;

private:
    std::uint32_t start_ = 0;
    std::array<std::vector<std::uint8_t>, 4> planes_;  // only the mode's planes are filled
};

// Writes `shown` from `column` of `row` in the text colour, cut at the last column, without
// moving the cursor, so that a long text neither wraps nor scrolls the screen.
void showText(pc::TextScreen& text, int row, int column, std::string_view shown);

}  // namespace kv
