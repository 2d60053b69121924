#pragma once

#include "pc/raster/graphics.h"
#include "pc/raster/image.h"

namespace kv {

// The drawing program's cross-hair: a 7 x 7 image shown by exclusive-or centred on the
// position, so that showing it twice puts the picture back.
class GraphicCursor {
public:
    // Draws the cross in the top-left character cell in `colour` and takes it as the image.
    void build(pc::Graphics& graphics, int colour);

    void show(pc::Graphics& graphics);
    void hide(pc::Graphics& graphics);
    bool shown() const { return shown_; }

    double x = 0;
    double y = 0;
    double previousX = 0;
    double previousY = 0;

private:
    void toggle(pc::Graphics& graphics);

    pc::Image image_;
    bool shown_ = false;
};

}  // namespace kv
