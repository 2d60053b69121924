// The stroke fonts the suite ships: every character stays inside its cell at every scale.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fontpr/fonts/font_files.h"
#include "fontpr/text/character_drawing.h"
#include "fontpr/text/text_metrics.h"
#include "tests/fontpr/fontpr_rig.h"

namespace kv {
namespace {

StrokeFont shippedFont(char digit) {
    std::ifstream file(std::string(KV_BINARY_DIR) + "/assets/fonts/" + fontFileName(digit),
                       std::ios::binary);
    return readStrokeFont(std::string(std::istreambuf_iterator<char>(file), {}));
}

TEST(StrokeFonts, EveryCharacterIsDrawnInsideItsCellAtEveryScale) {
    test::FontPrintRig rig;
    pc::Graphics& g = rig.machine.graphics;
    constexpr int kX = 60;
    constexpr int kY = 60;
    // The ring is scanned and cleared along with the cell, so a stroke is caught only if it leaves
    // a dot within eight pixels of the edge.
    constexpr int kMargin = 8;  // a stroke that leaves the cell crosses this ring
    for (const char font : {'4', '5', '6', '7'}) {
        const StrokeFont strings = shippedFont(font);
        int drawn = 0;
        for (int scale = 1; scale <= 9; ++scale) {
            const int s = strokeScale(scale);
            const StrokeMetrics cell = strokeMetrics(font, s);
            for (int code = kFirstStrokeCode; code <= kLastStrokeCode; ++code) {
                // Drawn in colour 15 on a background of 0, so a pixel that is not 0 belongs to
                // this character.
                drawStrokeCharacter(g, strings[code - kFirstStrokeCode], kX, kY, s, 0, 15);
                for (int y = kY - kMargin; y < kY + cell.lineStep + kMargin; ++y) {
                    for (int x = kX - kMargin; x < kX + cell.advance + kMargin; ++x) {
                        if (rig.machine.display.pixelUnchecked(x, y) == 0) continue;
                        ++drawn;
                        const bool inside =
                            x >= kX && x < kX + cell.advance && y >= kY && y < kY + cell.lineStep;
                        // Stops the test at the first stray pixel. The place is given from the
                        // cell's corner, so a negative number means left of the cell or above it.
                        ASSERT_TRUE(inside) << "font " << font << " scale " << scale << " code "
                                            << code << " at " << x - kX << "," << y - kY;
                    }
                }
                // Blanks the cell and its ring before the next character, whose check would
                // otherwise count the dots left by this one.
                g.filledBox(kX - kMargin, kY - kMargin, kX + cell.advance + kMargin,
                            kY + cell.lineStep + kMargin, 0);
            }
        }
        // A font whose characters drew nothing would pass every check above, so at least one lit
        // pixel is required of each font.
        EXPECT_GT(drawn, 0) << font;
    }
}

}  // namespace
}  // namespace kv
