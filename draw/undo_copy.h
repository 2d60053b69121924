#pragma once

#include <cstdint>
#include <vector>

#include "pc/display/display.h"

namespace kv {

// The drawing program's copy of the whole screen, taken before every command and by the
// tools as they draw, and put back by =U.  EGA keeps it on display page 1; a CGA screen in
// a buffer of the display memory, which is never released, so =U always has it.
class UndoCopy {
public:
    void take(pc::Display& display);
    // Puts the copy back; nothing happens before the first take.  On CGA the colour-select
    // register is written again with the value it had at the take.
    void restore(pc::Display& display) const;
    bool taken() const { return taken_; }

private:
    std::vector<std::uint8_t> cgaBytes_;
    std::uint8_t colourSelect_ = 0;
    bool taken_ = false;
};

}  // namespace kv
