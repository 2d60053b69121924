/*
 * Writes indexed frames with writePng and reads them back through readPng to see that size,
 * palette and marked pixels survive. A second test asks for a file in a folder that does not exist
 * and expects a message and no file.
 */
#include "frontend/common/png_writer.h"

#include <png.h>

#include <gtest/gtest.h>

#include "tests/frontend/headless/png_read_back.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

// Red, green and blue follow different rules, so swapped channels show: entry 3 is 48, 252, 3. At
// most 16 colours keep i * 16 within a byte.
pc::IndexedFrame frameOf(int width, int height, int colours) {
    pc::IndexedFrame frame;
    frame.width = width;
    frame.height = height;
    frame.colours = colours;
    frame.indices.assign(static_cast<std::size_t>(width) * height, 0);
    for (int i = 0; i < colours; ++i) {
        frame.palette[i] = {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i),
                            static_cast<std::uint8_t>(i)};
    }
    return frame;
}

class PngWriter : public pc::ScratchFolder {};

TEST_F(PngWriter, WritesTheFrameIndexedWithThePaletteOfTheMode) {
    struct Case {
        int width, height, colours;
    };
    for (const Case c : {Case{640, 350, 16}, Case{320, 200, 4}, Case{640, 200, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        pc::IndexedFrame frame = frameOf(c.width, c.height, c.colours);
        const int top = c.colours - 1;
        // The marks at the first and last pixel and at column 9 of row 7 would move if the row
        // width or the packing of pixels were wrong. The neighbours right of and below the third
        // mark must stay 0.
        frame.indices[0] = static_cast<std::uint8_t>(top);  // top left
        frame.indices[frame.indices.size() - 1] = 1;        // bottom right
        frame.indices[static_cast<std::size_t>(7) * c.width + 9] = static_cast<std::uint8_t>(top);
        const auto file = root() / "screen.png";

        ASSERT_EQ(writePng(frame, file), std::nullopt);

        const ReadBack back = readPng(file);
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.height, c.height);
        EXPECT_EQ(back.colourType, PNG_COLOR_TYPE_PALETTE);
        // The file must hold exactly the colours of the mode, not the rest of the frame's palette.
        EXPECT_EQ(back.palette,
                  std::vector<pc::Rgb>(frame.palette.begin(), frame.palette.begin() + c.colours));
        EXPECT_EQ(back.at(0, 0), top);
        EXPECT_EQ(back.at(c.width - 1, c.height - 1), 1);
        EXPECT_EQ(back.at(9, 7), top);
        EXPECT_EQ(back.at(10, 7), 0);
        EXPECT_EQ(back.at(9, 8), 0);
    }
}

TEST_F(PngWriter, ReportsAFileItCannotWriteAndLeavesNothing) {
    const auto file = root() / "no such folder" / "screen.png";
    const std::optional<std::string> failure = writePng(frameOf(8, 2, 2), file);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->starts_with(file.string() + ": cannot write the PNG file")) << *failure;
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace kv
