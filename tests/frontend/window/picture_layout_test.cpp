/*
 * Checks the arithmetic that puts an emulated screen into a host window: how large the window
 * starts, where the picture lies in it, and which screen pixel is under a window point. Layouts
 * and starting sizes are tables run by parameterised tests. The layout table serves again at the
 * end, to send screen pixels to the window and back.
 */
#include "frontend/window/picture_layout.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace kv::frontend {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace inside the type's own, so these overloads stand before it.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }
void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << "," << p.y << ")"; }
void PrintTo(const StartingWindow& w, std::ostream* out) {
    PrintTo(w.size, out);
    *out << " at " << w.scale << (w.reduced ? ", reduced" : "");
}
void PrintTo(const PictureLayout& l, std::ostream* out) {
    PrintTo(l.picture, out);
    *out << " from ";
    PrintTo(l.prescaled, out);
}

namespace {

constexpr Size kEga{640, 350};
constexpr Size kCga640{640, 200};
constexpr Size kCga320{320, 200};

struct LayoutCase {
    const char* name;
    Size window;
    Size screen;
    PictureLayout expected;
};

// The picture is 4:3 and, where the window allows, a whole multiple of the screen's columns. At
// 1920x1080 three times 640 would need 1440 rows, so EGA gets twice, 1280x960, with bars of 320
// and 60. The second size is the screen enlarged by whole factors, with the rows rounded up: 960 /
// 350 gives 3, so 1050 rows. A window under one width gets a fractional fit and factors of 1.
const LayoutCase kLayouts[] = {
    {"EgaFillsA640x480Window", {640, 480}, kEga, {{0, 0, 640, 480}, {640, 700}}},
    {"EgaOnAFullHdScreenAtTwice", {1920, 1080}, kEga, {{320, 60, 1280, 960}, {1280, 1050}}},
    {"Cga640TallPixelsWithBars", {800, 600}, kCga640, {{80, 60, 640, 480}, {640, 600}}},
    {"Cga320AtFourTimes", {1280, 1024}, kCga320, {{0, 32, 1280, 960}, {1280, 1000}}},
    {"TallNarrowWindowBarsAboveAndBelow", {700, 2000}, kEga, {{30, 760, 640, 480}, {640, 700}}},
    {"WindowSmallerThanOneWidthFitsAsItCan", {400, 300}, kEga, {{0, 0, 400, 300}, {640, 350}}},
    {"MinimisedWindowShowsNothing", {0, 0}, kEga, {{0, 0, 0, 0}, {640, 350}}},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, IsAFourByThreePictureOfWholeColumns) {
    EXPECT_EQ(layoutPicture(GetParam().window, GetParam().screen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    Size screen;
    // 0 asks for the largest scale that fits.
    int asked;
    // An empty size stands for a desktop that could not be measured.
    Size usable;
    StartingWindow expected;
};

// A scale multiplies the screen's columns, so 2 is 640 wide for a 320 column mode but 1280 for
// EGA, and the height is three quarters of the width. The window frame needs room too: 1280x960
// fits in 1296x1008 but not with one column less. The last flag tells that an asked scale had to
// be lowered, as from 5 to 4.
const StartCase kStarts[] = {
    {"AskedScaleThatFits", kEga, 1, {1920, 1080}, {{640, 480}, 1, false}},
    {"AskedScaleOfTheNarrowMode", kCga320, 2, {1920, 1080}, {{640, 480}, 2, false}},
    {"AskedScaleAtTheMostThatFits", kCga320, 4, {1920, 1080}, {{1280, 960}, 4, false}},
    {"AskedScaleOneTooMany", kCga320, 5, {1920, 1080}, {{1280, 960}, 4, true}},
    // 960 rows would lie under the panels of a 1400x900 desktop.
    {"AskedScaleTallerThanTheDesktop", kEga, 2, {1400, 900}, {{640, 480}, 1, true}},
    {"AskedScaleFarTooLarge", kCga640, 3, {800, 600}, {{640, 480}, 1, true}},
    {"AskedScaleJustFitsWithTheFrame", kEga, 2, {1296, 1008}, {{1280, 960}, 2, false}},
    {"AskedScaleOneColumnShortOfTheFrame", kEga, 2, {1295, 1008}, {{640, 480}, 1, true}},
    {"OneIsTheLeastEvenOnATinyDesktop", kEga, 1, {600, 400}, {{640, 480}, 1, false}},
    {"AskedScaleOnAnUnmeasuredDesktop", kEga, 3, {}, {{1920, 1440}, 3, false}},
    {"LargestThatFits", kEga, 0, {1920, 1080}, {{1280, 960}, 2, false}},
    {"LargestThatFitsTheNarrowMode", kCga320, 0, {1920, 1080}, {{1280, 960}, 4, false}},
    // 960 rows would fit the desktop, but not with the title bar.
    {"LargestThatFitsWithTheTitleBar", kCga320, 0, {1920, 1000}, {{960, 720}, 3, false}},
    {"LargestOnASmallDesktop", kEga, 0, {800, 600}, {{640, 480}, 1, false}},
    {"LargestOnAnUnmeasuredDesktop", kEga, 0, {}, {{640, 480}, 1, false}},
};

class Start : public ::testing::TestWithParam<StartCase> {};

TEST_P(Start, IsTheLargestWholeMultipleThatFitsTheUsableDesktop) {
    const StartCase& c = GetParam();
    EXPECT_EQ(startingWindow(c.screen, c.asked, c.usable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, Start, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenPixelAt, MapsThePictureAndHoldsTheBarsToTheEdges) {
    const Rect picture{320, 60, 1280, 960};
    EXPECT_EQ(screenPixelAt({320, 60}, picture, kEga), (Point{0, 0}));
    EXPECT_EQ(screenPixelAt({1599, 1019}, picture, kEga), (Point{639, 349}));
    // (960 - 320) * 640 / 1280 is 320, and (540 - 60) * 350 / 960 is 175.
    EXPECT_EQ(screenPixelAt({960, 540}, picture, kEga), (Point{320, 175}));
    EXPECT_EQ(screenPixelAt({0, 0}, picture, kEga), (Point{0, 0}));
    EXPECT_EQ(screenPixelAt({1919, 1079}, picture, kEga), (Point{639, 349}));
    EXPECT_EQ(screenPixelAt({5, 500}, picture, kEga), (Point{0, 160}));
    // An empty picture must not lead to a division by its zero width.
    EXPECT_EQ(screenPixelAt({10, 10}, {0, 0, 0, 0}, kEga), (Point{0, 0}));
}

TEST(ScreenPixelAt, FindsThePixelTheProgramPlacedThePointerOn) {
    for (const LayoutCase& layout : kLayouts) {
        const Rect& picture = layout.expected.picture;
        // Where the picture has fewer columns or rows than the screen, several pixels share one
        // window point and cannot be told apart. This also leaves out the minimised window.
        if (picture.width < layout.screen.width || picture.height < layout.screen.height) continue;
        for (int y = 0; y < layout.screen.height; ++y) {
            for (int x = 0; x < layout.screen.width; ++x) {
                const Point pixel{x, y};
                ASSERT_EQ(screenPixelAt(windowPointOf(pixel, picture, layout.screen), picture,
                                        layout.screen),
                          pixel)
                    << layout.name;
            }
        }
    }
}

}  // namespace
}  // namespace kv::frontend
