/*
 * Puts characters on an emulated text screen and checks the UTF-8 text made of it, first as a
 * string and then as the written file, in two screen modes.
 */
#include "frontend/common/screen_text.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

class ScreenText : public pc::ScratchFolder {};

TEST_F(ScreenText, ReadsTwentyFiveRowsWithoutTrailingBlanksInUtf8) {
    for (const pc::ScreenMode mode : {pc::ScreenMode::kEga640, pc::ScreenMode::kCga320}) {
        pc::Display display(mode);
        pc::TextScreen text(display);
        text.locate(1, 1);
        text.print("[Graph] Line  ");
        text.putChar(3, 2, 0xB0, 1);
        text.putChar(3, 4, 0x82, 3);
        text.putChar(25, text.columns(), 'Z', 2);

        // Row 3 has 0xB0 in column 2 and 0x82 in column 4, so the untouched columns 1 and 3 become
        // blanks, while row 2 is an empty line.
        std::string expected = "[Graph] Line\n\n \xE2\x96\x91 \xC3\xA9\n";
        // Rows 4 to 24 give 21 empty lines. On row 25 the blanks before the Z are kept.
        for (int row = 4; row < 25; ++row) expected += "\n";
        expected += std::string(text.columns() - 1, ' ') + "Z\n";
        EXPECT_EQ(screenText(text), expected);

        const auto file = root() / "screen.txt";
        ASSERT_EQ(writeScreenText(text, file), std::nullopt);
        EXPECT_EQ(contentOf(file), expected);
    }
}

TEST_F(ScreenText, ReportsAFileItCannotWrite) {
    pc::Display display;
    pc::TextScreen text(display);
    const auto file = root() / "missing" / "screen.txt";
    EXPECT_EQ(writeScreenText(text, file), file.string() + ": cannot write the screen text");
}

}  // namespace
}  // namespace kv
