#include "shared/menu/menu_question.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

// Where the pointer is put back when it leaves the panel at the bottom or the top.
constexpr int kPanelPointerX = 48;
constexpr int kPanelTopY = 16;
constexpr int kPanelBottomY = 128;
constexpr int kPanelLowestY = 130;
constexpr int kPromptPointerY = 15;

}  // namespace

// One look at the mouse while no key waits.  Buttons answer; movement steps the highlight (or
// the panel arrow) one choice in the direction moved, and a pointer that leaves the choices
// at one end is put back at the other, so the highlight can go round and round.
std::optional<MenuAnswer> MenuLine::Question::onMouse() {
    pc::Mouse& mouse = machine_.mouse;
    if (mouse.presses(1).count > 0) {
        sound(machine_, tones::kMouseCancel);
        removeHighlight();
        return MenuAnswer{std::string(1, static_cast<char>(pc::kEsc)), 0};
    }
    if (mouse.presses(0).count > 0) {
        sound(machine_, tones::kMouseChoose);
        return chosen();
    }
    if (keyOnly_) return std::nullopt;
    const pc::Mouse::Status status = mouse.status();
    if (panel_) {
        int lookedAt = status.y;
        if (status.y > kPanelLowestY) {
            mouse.setPosition(kPanelPointerX, kPanelTopY);
            lookedAt = kPanelTopY;
        } else if (status.y < kPanelTopY) {
            mouse.setPosition(kPanelPointerX, kPanelBottomY);
            lookedAt = kPanelBottomY;
        }
        if (status.y > lastMouseY_) moveForward();
        if (status.y < lastMouseY_) moveBack();
        lastMouseY_ = lookedAt;
        return std::nullopt;
    }
    const int left = 8 * question_.firstColumn;
    const int right = 8 * question_.lastColumn;
    int lookedAt = status.x;
    if (status.x > right) {
        mouse.setPosition(left, kPromptPointerY);
        lookedAt = left;
    } else if (status.x < left) {
        mouse.setPosition(right, kPromptPointerY);
        lookedAt = right;
    }
    if (status.x > lastMouseX_) moveForward();
    if (status.x < lastMouseX_) moveBack();
    lastMouseX_ = lookedAt;
    return std::nullopt;
}

}  // namespace kv
