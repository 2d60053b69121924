#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/pc/raster/layouts.h"
#include "tests/support/pixel_grid.h"

namespace kv::pc::testing {
namespace {

template <class Layout>
class FloodFill : public OnEveryLayout<Layout> {
protected:
    // A box 9 x 6 at (x, y) with a wall down from its top that leaves a gap below, so the
    // region bends round it: fills must find their way along more than one span.
    void drawChambers(int x, int y) {
        this->graphics.box(x, y, x + 8, y + 5, -1);
        this->graphics.line(x + 4, y, x + 4, y + 3, -1);
    }

    // A tile of the mode's highest colour on 0: two rows, dots four apart and shifted.
    Tile dots() const {
        const auto m = static_cast<std::uint8_t>(this->maxColour());
        return Tile{{{m, 0, 0, 0, m, 0, 0, 0}, {0, 0, m, 0, 0, 0, m, 0}}};
    }
};
TYPED_TEST_SUITE(FloodFill, AllLayouts, LayoutName);

TYPED_TEST(FloodFill, StopsAtTheBorderAndGoesRoundCorners) {
    this->drawChambers(0, 0);
    this->graphics.pset(10, 2, 1);  // outside, left alone
    this->graphics.floodFill(1, 1, 1, -1);
    expectPixels(
        this->display, 0, 0,
        {"#########..", "#111#111#..", "#111#111#.1", "#111#111#..", "#1111111#..", "#########.."});
}

TYPED_TEST(FloodFill, EndsWhenThePaintIsTheBorderColour) {
    this->drawChambers(0, 0);
    this->graphics.floodFill(6, 1, -1, -1);
    expectPixels(
        this->display, 0, 0,
        {"#########.", "#########.", "#########.", "#########.", "#########.", "#########."});
}

TYPED_TEST(FloodFill, NothingHappensOnTheBorderOrOffTheScreen) {
    this->drawChambers(0, 0);
    const std::uint64_t before = this->display.changeCount();
    this->graphics.floodFill(0, 0, 1, -1);
    this->graphics.floodFill(-1, 3, 1, -1);
    this->graphics.floodFill(3, this->display.height(), 1, -1);
    EXPECT_EQ(this->display.changeCount(), before);
}

TYPED_TEST(FloodFill, WholeScreenWhenNoBorderIsOnIt) {
    this->graphics.floodFill(100, 100, -1, 1);  // no pixel of colour 1 anywhere yet
    EXPECT_EQ(this->display.pixel(0, 0), this->maxColour());
    EXPECT_EQ(this->display.pixel(this->display.width() - 1, this->display.height() - 1),
              this->maxColour());
}

TYPED_TEST(FloodFill, TilesAreAlignedToTheScreenNotTheSeed) {
    this->graphics.box(0, 0, 11, 5, -1);
    this->graphics.box(13, 1, 24, 6, -1);
    const Tile tile = this->dots();
    this->graphics.floodFill(1, 1, tile, -1);
    this->graphics.floodFill(22, 4, tile, -1);
    for (int y = 2; y <= 5; ++y)
        for (int x = 14; x <= 23; ++x)
            ASSERT_EQ(this->display.pixel(x, y), tile.colourAt(x, y)) << x << "," << y;
    expectPixels(this->display, 0, 0,
                 {"############.", "#.#...#...##.", "#...#...#..#.", "#.#...#...##.",
                  "#...#...#..#.", "############."});
}

TYPED_TEST(FloodFill, EndsWhenTheTileHoldsTheBorderColour) {
    this->drawChambers(0, 0);
    this->graphics.floodFill(1, 1, this->dots(), -1);
    expectPixels(this->display, 0, 0,
                 {"#########", "#.#.#.#.#", "#...#...#", "#.#.#.#.#", "#...#...#", "#########"});
    // Painting again finds the tile's own dots in the way, and still ends.
    this->graphics.floodFill(1, 1, this->dots(), -1);
    expectPixels(this->display, 1, 1, {".#.#", "...#"});
}

TEST(FloodFillEga, PassesOverColoursOtherThanTheBorder) {
    Display display(ScreenMode::kEga640);
    Graphics graphics(display);
    graphics.box(0, 0, 6, 2, 12);
    graphics.pset(2, 1, 3);
    graphics.pset(4, 1, 9);
    graphics.floodFill(1, 1, 3, 12);
    expectPixels(display, 0, 0, {"ccccccc", "c33333c", "ccccccc"});
    graphics.floodFill(1, 1, Tile{{{5, 12, 5, 12, 5, 12, 5, 12}}}, 12);
    expectPixels(display, 0, 0, {"ccccccc", "cc5c5cc", "ccccccc"});
}

}  // namespace
}  // namespace kv::pc::testing
