/*
 * Checks a mouse driver's state: pointer position, buttons held, press counts, movement ranges and
 * mickey ratio. Tests act as the hardware through moveTo, pressButton and releaseButton, then read
 * back what a program would get from status and presses. Reading presses clears that button's
 * count, so the order of the calls matters. The comparison and stream operators at the top let the
 * assertions compare and print the two result structs.
 */
#include "pc/input/mouse.h"

#include <gtest/gtest.h>

namespace kv::pc {

// Found by argument-dependent lookup from inside the test macros, so outside the unnamed
// namespace.
bool operator==(const Mouse::Status& a, const Mouse::Status& b) {
    return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
}
bool operator==(const Mouse::Presses& a, const Mouse::Presses& b) {
    return a.count == b.count && a.x == b.x && a.y == b.y;
}
// Without a stream operator GoogleTest would print a failing struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const Mouse::Status& s) {
    return out << "{buttons " << s.buttons << " at " << s.x << "," << s.y << "}";
}
std::ostream& operator<<(std::ostream& out, const Mouse::Presses& p) {
    return out << "{" << p.count << " presses, last at " << p.x << "," << p.y << "}";
}

namespace {

// Leaves the button up again, so that the next click counts as a new press.
void click(Mouse& mouse, int button, int x, int y) {
    mouse.moveTo(x, y);
    mouse.pressButton(button);
    mouse.releaseButton(button);
}

TEST(MouseTest, ResetReportsTwoButtonsCentresThePointerAndForgetsPresses) {
    Mouse mouse;
    // Narrowed first, so that the move to 600 after the reset proves the range was widened again.
    mouse.setHorizontalRange(0, 100);
    click(mouse, 0, 50, 50);

    EXPECT_EQ(mouse.reset(), 2);

    EXPECT_EQ(mouse.status(), (Mouse::Status{0, 320, 100}));
    EXPECT_EQ(mouse.presses(0).count, 0);
    mouse.moveTo(600, 0);  // the full width is reachable again
    EXPECT_EQ(mouse.status().x, 600);
}

TEST(MouseTest, WithoutADriverEveryFunctionAnswersZero) {
    Mouse mouse;
    mouse.setInstalled(false);
    // Movement and a press while no driver is installed must not show up in the answers below.
    mouse.moveTo(30, 40);
    mouse.pressButton(0);

    EXPECT_EQ(mouse.reset(), 0);
    EXPECT_EQ(mouse.status(), (Mouse::Status{}));
    EXPECT_EQ(mouse.presses(0), (Mouse::Presses{}));
}

TEST(MouseTest, StatusShowsPositionAndTheButtonsHeldDown) {
    Mouse mouse;
    mouse.moveTo(12, 34);
    mouse.pressButton(1);
    // The buttons are bits: button 0 counts 1 and button 1 counts 2, so both together read 3, and
    // releasing button 1 leaves 1.
    EXPECT_EQ(mouse.status(), (Mouse::Status{2, 12, 34}));
    mouse.pressButton(0);
    EXPECT_EQ(mouse.status().buttons, 3);
    mouse.releaseButton(1);
    EXPECT_EQ(mouse.status().buttons, 1);
}

TEST(MouseTest, RangesClampThePointerWhereverItIsMoved) {
    Mouse mouse;
    mouse.moveTo(300, 150);
    mouse.setHorizontalRange(10, 200);  // pointer pulled inside at once
    mouse.setVerticalRange(120, 20);    // limits in either order
    // The pointer was at 300, 150. Its x comes down to 200, and its y to 120, the larger of the
    // two vertical limits although it was given first.
    EXPECT_EQ(mouse.status(), (Mouse::Status{0, 200, 120}));

    struct Case {
        int x, y, expectedX, expectedY;
    };
    const Case cases[] = {
        {0, 0, 10, 20}, {500, 500, 200, 120}, {50, 60, 50, 60}, {-5, 121, 10, 120}};
    for (const Case& c : cases) {
        mouse.moveTo(c.x, c.y);
        EXPECT_EQ(mouse.status(), (Mouse::Status{0, c.expectedX, c.expectedY})) << "moveTo";
        // Setting the position from the program is held to the same limits as moving the mouse.
        mouse.setPosition(c.x, c.y);
        EXPECT_EQ(mouse.status(), (Mouse::Status{0, c.expectedX, c.expectedY})) << "function 4";
    }
}

TEST(MouseTest, PressesCountSinceTheLastCallPerButtonWithThePlaceOfTheLastPress) {
    Mouse mouse;
    click(mouse, 0, 10, 20);
    click(mouse, 0, 30, 40);
    click(mouse, 1, 50, 60);
    // Moves away after the last click, so that an answer with the pointer's present place instead
    // of the place of the press would fail.
    mouse.moveTo(70, 80);

    EXPECT_EQ(mouse.presses(0), (Mouse::Presses{2, 30, 40}));
    // The count went back to 0 with the call before, but the place of the last press stays.
    EXPECT_EQ(mouse.presses(0), (Mouse::Presses{0, 30, 40}));  // counted once only
    EXPECT_EQ(mouse.presses(1), (Mouse::Presses{1, 50, 60}));
    EXPECT_EQ(mouse.presses(2), (Mouse::Presses{}));  // no third button
}

TEST(MouseTest, AButtonHeldDownIsOnePress) {
    Mouse mouse;
    mouse.pressButton(0);
    mouse.moveTo(5, 5);
    // The button is already down, so this adds nothing to the count.
    mouse.pressButton(0);
    // This also clears the count, which is why the new press after the release reads as 1 and not
    // 2.
    EXPECT_EQ(mouse.presses(0).count, 1);
    mouse.releaseButton(0);
    mouse.pressButton(0);
    EXPECT_EQ(mouse.presses(0), (Mouse::Presses{1, 5, 5}));
}

TEST(MouseTest, MickeyRatioIsKeptAtOneOrMore) {
    Mouse mouse;
    EXPECT_EQ(mouse.horizontalMickeys(), 8);
    EXPECT_EQ(mouse.verticalMickeys(), 16);
    mouse.setMickeyRatio(40, 60);
    EXPECT_EQ(mouse.horizontalMickeys(), 40);
    EXPECT_EQ(mouse.verticalMickeys(), 60);
    // Both values lie below the smallest ratio allowed, -540 and 0, and both are raised to 1.
    mouse.setMickeyRatio(100 - 640, 0);  // a step size of 640 asks for -540
    EXPECT_EQ(mouse.horizontalMickeys(), 1);
    EXPECT_EQ(mouse.verticalMickeys(), 1);
}

}  // namespace
}  // namespace kv::pc
