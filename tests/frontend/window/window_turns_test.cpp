/*
 * Pushes events into SDL's queue, lets the front end take a turn, and checks what comes out: keys,
 * mouse state, the window title, screenshot files or the end of the run. Pushed events have no
 * effect until idle() or another turn runs, so checks follow the turn. keysArrived() empties the
 * keyboard, so a later call sees only newer keys.
 */
#include <gtest/gtest.h>

#include "frontend/window/window_front_end.h"
#include "tests/frontend/headless/event_printers.h"
#include "tests/frontend/headless/png_read_back.h"
#include "tests/frontend/window/window_fixture.h"

namespace kv::frontend {
namespace {

using pc::Key;

TEST_F(WindowTest, ClosingTheWindowEndsTheRunAtEveryKindOfTurn) {
    open();
    // One quit event must end all three calls, so the closing has to outlast the turn that first
    // saw it.
    pushQuit();
    EXPECT_THROW(idle(), pc::RunEnded);
    EXPECT_THROW(frontEnd().pump(machine()), pc::RunEnded);
    EXPECT_THROW(frontEnd().wait(machine(), 60), pc::RunEnded);
}

TEST_F(WindowTest, F12WritesTheRawScreenToTheNextFreeScreenshot) {
    open();
    machine().display.setPixel(3, 2, 12);
    pushPress(SDLK_F12);
    idle();
    pushPress(SDLK_F12);
    idle();

    EXPECT_TRUE(keysArrived().empty());
    const ReadBack first = readPng(root() / "SHOT0001.PNG");
    // The window is 640x480, so a height of 350 shows that the file holds the machine's screen,
    // not the scaled window.
    ASSERT_EQ(first.width, 640);
    EXPECT_EQ(first.height, 350);
    EXPECT_EQ(first.at(3, 2), 12);
    EXPECT_EQ(first.at(4, 2), 0);
    EXPECT_TRUE(std::filesystem::exists(root() / "SHOT0002.PNG"));
}

TEST_F(WindowTest, F12WaitsUntilTheProgramHasTakenTheKeysTypedBefore) {
    open();
    pushPress(SDLK_a, KMOD_NONE, "a");
    pushPress(SDLK_F12);
    idle();
    EXPECT_FALSE(std::filesystem::exists(root() / "SHOT0001.PNG"));

    // The program takes the key and shows what it did, then waits again.
    EXPECT_EQ(keysArrived(), (std::vector<Key>{Key::character('a')}));
    machine().display.setPixel(5, 5, 9);
    // The earlier turn used up the queue; this motion gives the next one an event, so that it
    // doesn't sleep.
    pushMotion(1, 1);
    idle();
    EXPECT_EQ(readPng(root() / "SHOT0001.PNG").at(5, 5), 9);
}

TEST_F(WindowTest, HeldF12WritesOneScreenshot) {
    open();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F12;
    // Only the auto-repeat is sent, without a first press, so no file at all may appear.
    event.key.repeat = 1;
    pushEvent(event);
    idle();
    EXPECT_FALSE(std::filesystem::exists(root() / "SHOT0001.PNG"));
}

// Tries ids 1 to 15, since a window's id depends on how many were opened before it in this
// process. With no window the title is empty.
std::string windowTitle() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetWindowTitle(window);
    }
    return {};
}

TEST_F(WindowTest, ShiftF12ShowsThePagePrintedLastUntilAKeyThatIsNotTyped) {
    open();
    pushPress(SDLK_F12, KMOD_SHIFT);
    idle();
    EXPECT_NE(windowTitle().find("nothing printed yet"), std::string::npos) << windowTitle();

    // The explicit length 5 keeps the zero byte, which would otherwise end the string. ESC K takes
    // its column count low byte first: 1 + 256 * 0 = 1 column, the byte 0x80.
    machine().printer.write(std::string("\x1bK\x01\x00\x80", 5));
    pushPress(SDLK_F12, KMOD_SHIFT);
    idle();
    EXPECT_NE(windowTitle().find("the last print;"), std::string::npos) << windowTitle();
    EXPECT_FALSE(std::filesystem::exists(root() / "SHOT0001.PNG"));

    pushPress(SDLK_a, KMOD_NONE, "a");  // back to the screen
    idle();
    pushPress(SDLK_b, KMOD_NONE, "b");
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{Key::character('b')}));
}

TEST_F(WindowTest, PointerAndButtonsReachTheMouseInScreenPixels) {
    // The 640x480 window shows the 640x350 screen without bars; the driver starts with a
    // 200-line range, which the program widens.
    open();
    machine().mouse.setVerticalRange(0, 349);
    pushMotion(320, 240);
    idle();
    EXPECT_EQ(machine().mouse.status().x, 320);
    // Window rows are scaled to screen rows: 240 * 350 / 480 = 175.
    EXPECT_EQ(machine().mouse.status().y, 175);

    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 479);
    idle();
    EXPECT_EQ(machine().mouse.status().buttons, 2);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 639, 479);
    // Press and release fall in one turn, so status() can't show them; the press count must.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 100);
    idle();

    const pc::Mouse::Presses right = machine().mouse.presses(1);
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(right.x, 639);
    // 479 * 350 / 480 is 349.27, cut to the last row, 349.
    EXPECT_EQ(right.y, 349);
    const pc::Mouse::Presses left = machine().mouse.presses(0);
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.y, 0);
    EXPECT_EQ(machine().mouse.status().buttons, 0);
}

TEST_F(WindowTest, TheScriptTypesFirstThenTheKeyboardTakesOver) {
    open({Key::character('x'), Key::character('y')});
    // A key the user presses while the script types waits its turn: it is dropped.
    pushPress(SDLK_a, KMOD_NONE, "a");
    // Each turn types one script key.
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{Key::character('x')}));
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{Key::character('y')}));

    pushPress(SDLK_b, KMOD_NONE, "b");
    idle();
    EXPECT_EQ(keysArrived(), (std::vector<Key>{Key::character('b')}));
}

TEST_F(WindowTest, NoWindowWithoutAVideoDriver) {
    // Replaces the dummy driver set by the fixture's constructor, which sets it again for the next
    // test.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(makeWindowFrontEnd(WindowSettings{}), nullptr);
}

}  // namespace
}  // namespace kv::frontend
