#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/display/display.h"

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

}  // namespace kv
