// The border the screen print offers to draw before it prints.
#include <gtest/gtest.h>

#include "tests/fontpr/fontpr_rig.h"
#include "tests/fontpr/screen_print_reading.h"

namespace kv {
namespace {

TEST(PrintBorder, ALineBorderIsDrawnFromTheBottomLeftAndPrintedWithThePicture) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    rig.frontEnd.typeScript("FDSL");
    rig.frontEnd.act([](pc::Machine& machine) {
        // The ruler shows where the border goes while its size is asked.
        EXPECT_EQ(machine.text.rowText(3).substr(76, 3), "176");
        EXPECT_EQ(machine.text.rowText(24).substr(4, 3), " 51");
    });
    // A width above the screen is refused and asked again; the height 150 puts the top at 49.
    rig.run("P", "700{Enter}600{Enter}150{Enter}");
    const pc::Display& d = rig.machine.display;
    EXPECT_TRUE(rig.sounded(3000));
    for (const auto& [x, y] : {std::pair{0, 120},
                               {1, 120},
                               {3, 120},
                               {600, 120},
                               {597, 120},
                               {300, 49},
                               {300, 50},
                               {300, 199},
                               {300, 198}}) {
        EXPECT_GT(d.pixel(x, y), 0) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{300, 120}, {300, 48}, {601, 120}, {8, 120}}) {
        EXPECT_EQ(d.pixel(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(rig.machine.text.rowText(24).substr(4, 3), "   ") << "the ruler has gone";
    const std::vector<bool> printed =
        test::screenOnPage(test::printedPage(rig.printed()), 640, 200, 2);
    EXPECT_TRUE(printed[120 * 640 + 0] && printed[49 * 640 + 300]);
}

TEST(PrintBorder, AShadowBorderHasItsBarsBelowAndRight) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    rig.run("P", "FDSS400{Enter}{Enter}");
    // The page, as the top row of the screen is the caller's prompt line again afterwards.
    const std::vector<bool> printed =
        test::screenOnPage(test::printedPage(rig.printed()), 640, 200, 2);
    const auto lit = [&](int x, int y) { return printed[static_cast<std::size_t>(y) * 640 + x]; };
    for (const auto& [x, y] : {std::pair{0, 100},
                               {392, 100},
                               {200, 0},
                               {200, 194},
                               {200, 199},
                               {398, 100},
                               {400, 194}}) {
        EXPECT_TRUE(lit(x, y)) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{4, 197}, {395, 2}, {401, 100}}) {
        EXPECT_FALSE(lit(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace kv
