/*
 * Saves and restores the screen, choosing between a second display page and a byte buffer by the
 * number of pages at each call.
 */
#include "draw/undo_copy.h"

namespace kv {

namespace {

bool onSecondPage(const pc::Display& display) { return display.geometry().pages > 1; }

}  // namespace

void UndoCopy::take(pc::Display& display) {
    taken_ = true;
    if (onSecondPage(display)) return display.copyPage(0, 1);
    cgaBytes_.resize(pc::Display::kCgaBytes);
    display.readBytes(0, cgaBytes_);
    colourSelect_ = display.colourSelect().value;
}

void UndoCopy::restore(pc::Display& display) const {
    if (!taken_) return;
    if (onSecondPage(display)) return display.copyPage(1, 0);
    // A copy taken on a display with two pages leaves the buffer empty, so a single-page display
    // has nothing to get back.
    if (cgaBytes_.empty()) return;
    display.writeBytes(0, cgaBytes_);
    display.setColourSelect(colourSelect_);
}

}  // namespace kv
