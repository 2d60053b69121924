#include "draw/graphic_cursor.h"

#include "pc/core/dos_error.h"

namespace kv {

namespace {

constexpr int kCellSize = 7;
constexpr int kCentre = 3;

}  // namespace

void GraphicCursor::build(pc::Graphics& graphics, int colour) {
    shown_ = false;
    graphics.filledBox(0, 0, 7, 7, 0);
    graphics.line(1, 4, 7, 4, colour);
    graphics.line(4, 1, 4, 7, colour);
    image_ = graphics.capture(1, 1, kCellSize, kCellSize);
}

void GraphicCursor::show(pc::Graphics& graphics) {
    if (!shown_) toggle(graphics);
}

void GraphicCursor::hide(pc::Graphics& graphics) {
    if (shown_) toggle(graphics);
}

void GraphicCursor::toggle(pc::Graphics& graphics) {
    shown_ = !shown_;
    if (image_.width() == 0) return;
    try {
        graphics.put(x - kCentre, y - kCentre, image_, pc::PutRule::kXor);
    } catch (const pc::DosError&) {
        // A cursor that would not fit is not shown; the limits keep it from happening.
    }
}

}  // namespace kv
