#include "pc/input/mouse.h"

#include <algorithm>
#include <tuple>

namespace kv::pc {

namespace {
constexpr int kButtons = 2;

bool isButton(int button) { return button >= 0 && button < kButtons; }
}  // namespace

int Mouse::reset() {
    if (!installed_) return 0;
    minX_ = 0;
    maxX_ = kDefaultMaxX;
    minY_ = 0;
    maxY_ = kDefaultMaxY;
    mickeyX_ = kDefaultMickeyX;
    mickeyY_ = kDefaultMickeyY;
    // The driver puts the pointer in the middle of the screen and forgets earlier presses.
    x_ = (kDefaultMaxX + 1) / 2;
    y_ = (kDefaultMaxY + 1) / 2;
    presses_ = {};
    return kButtons;
}

Mouse::Status Mouse::status() const {
    if (!installed_) return {};
    return Status{buttons_, x_, y_};
}

void Mouse::setPosition(int x, int y) {
    if (!installed_) return;
    place(x, y);
}

Mouse::Presses Mouse::presses(int button) {
    if (!installed_ || !isButton(button)) return {};
    Presses& pressed = presses_[static_cast<std::size_t>(button)];
    const Presses answer = pressed;
    // The count starts again; the position of the last press stays, as the driver keeps it.
    pressed.count = 0;
    return answer;
}

void Mouse::setHorizontalRange(int low, int high) {
    if (!installed_) return;
    // The driver takes the two limits in either order.
    std::tie(minX_, maxX_) = std::minmax(low, high);
    place(x_, y_);
}

void Mouse::setVerticalRange(int low, int high) {
    if (!installed_) return;
    std::tie(minY_, maxY_) = std::minmax(low, high);
    place(x_, y_);
}

void Mouse::setMickeyRatio(int horizontal, int vertical) {
    if (!installed_) return;
    // Callers compute the ratio from a step size and can arrive at zero or below, which the
    // driver would not accept; it keeps at least one mickey per eight pixels.
    mickeyX_ = std::max(horizontal, 1);
    mickeyY_ = std::max(vertical, 1);
}

void Mouse::moveTo(int x, int y) { place(x, y); }

void Mouse::pressButton(int button) {
    if (!isButton(button)) return;
    const int bit = 1 << button;
    if (buttons_ & bit) return;  // already down: no new press
    buttons_ |= bit;
    Presses& pressed = presses_[static_cast<std::size_t>(button)];
    ++pressed.count;
    pressed.x = x_;
    pressed.y = y_;
}

void Mouse::releaseButton(int button) {
    if (!isButton(button)) return;
    buttons_ &= ~(1 << button);
}

void Mouse::place(int x, int y) {
    x_ = std::clamp(x, minX_, maxX_);
    y_ = std::clamp(y, minY_, maxY_);
}

}  // namespace kv::pc
