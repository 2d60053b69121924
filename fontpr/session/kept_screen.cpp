/*
 * Copies the whole picture when constructed and puts it back on restore; whether `image_` holds a
 * value tells restore which of the two stores was filled.
 */
#include "fontpr/session/kept_screen.h"

namespace kv {

KeptScreen::KeptScreen(pc::Machine& machine) : machine_(machine) {
    const pc::Display& display = machine.display;
    if (display.geometry().pages > 1) {
        machine.display.copyPage(0, 1);
    } else {
        image_ = machine.graphics.capture(0, 0, display.width() - 1, display.height() - 1);
    }
}

void KeptScreen::restore() {
    if (image_) {
        machine_.text.clear();
        machine_.graphics.put(0, 0, *image_, pc::PutRule::kReplace);
    } else {
        machine_.display.copyPage(1, 0);
    }
}

}  // namespace kv
