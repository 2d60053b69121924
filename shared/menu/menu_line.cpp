/*
 * Gives programs their entry to the menu line: each question runs in a temporary Question object
 * that borrows the machine, state and hints, while the mouse switch persists in the shared state
 * for later questions.
 */
#include "shared/menu/menu_line.h"

#include <cmath>
#include <utility>

#include "shared/menu/menu_question.h"

namespace kv {

MenuLine::MenuLine(pc::Machine& machine, SharedState& state, MenuHints hints)
    : machine_(machine), state_(state), hints_(std::move(hints)) {}

MenuAnswer MenuLine::ask(const MenuQuestion& question) {
    return Question(machine_, state_, hints_, question).run();
}

MouseButtonTexts MenuLine::startMouse(const MouseStart& start) {
    state_.mouseInUse = 1;
    state_.drawing.mouseFlag1 = 1;
    state_.drawing.mouseFlag2 = 1;
    pc::Mouse& mouse = machine_.mouse;
    mouse.reset();
    mouse.setPosition(start.cursorX, start.cursorY);
    mouse.setHorizontalRange(0,
                             static_cast<int>(std::lround(state_.screenMaxX)) - start.rightMargin);
    // With a vertical scale of 1 and no bottom margin the pointer moves over rows 0 to 199.
    mouse.setVerticalRange(
        0, static_cast<int>(std::lround(199 * state_.verticalScale)) - start.bottomMargin);
    return {"Left", " /"};
}

}  // namespace kv
