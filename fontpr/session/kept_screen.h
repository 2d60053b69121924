#pragma once

#include <optional>

#include "pc/machine/machine.h"
#include "pc/raster/image.h"

namespace kv {

// The picture as it was when it was kept, to be put back after a dialogue that used the
// whole screen: on EGA in display page 1, on CGA as an image of the whole screen.
class KeptScreen {
public:
    explicit KeptScreen(pc::Machine& machine);
    void restore();

private:
    pc::Machine& machine_;
    std::optional<pc::Image> image_;  // CGA only
};

}  // namespace kv
