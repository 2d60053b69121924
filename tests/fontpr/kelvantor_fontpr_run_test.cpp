// The built executable: the graphing program's Draw T and Print S start the font and print
// program, which writes the text onto the picture or prints it and hands back to the graph.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fontpr/screen_print_reading.h"
#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

class FontPrintRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
            GTEST_SKIP() << "kelvantor is not built";
        }
    }

    // The page the graph's Print S prints after `before`, in draft on the Epson printer.
    std::vector<bool> printedAfter(const std::string& before) {
        test::TempFolder folder;
        folder.write("NOTE.KVT", "Sales\r\n");
        folder.write("keys.txt", before + "PSEFDSN");
        const ProcessResult run = runHeadless(folder.path(), folder / "keys.txt");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(folder.read("screen.txt").substr(0, 39),
                  "* Alter Draw File Graph Mem Print Stats");
        const std::string stream = folder.read("LPT1.PRN");
        const test::PrintedStrips strips = test::cutIntoStrips(stream, 'K', 350);
        EXPECT_EQ(strips.columns.size(), 80u);
        EXPECT_EQ(strips.rest, "\x1b@");
        return test::screenOnPage(test::printedPage(stream), 640, 350, 1);
    }
};

TEST_F(FontPrintRun, TextWrittenInAFontFromAFileIsOnThePrintedPicture) {
    const std::vector<bool> plain = printedAfter("");
    const std::vector<bool> annotated = printedAfter("DT5FNOTE{Enter}{Enter}3{Enter}F{Enter}X");
    int changed = 0;
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x) {
            const auto at = static_cast<std::size_t>(y) * 640 + x;
            if (plain[at] == annotated[at]) continue;
            ++changed;
            // Five letters of font 5 at scale 3 from the centre of the screen.
            EXPECT_TRUE(x >= 320 && x < 320 + 5 * 96 && y >= 175 && y < 175 + 40) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 100);
}

}  // namespace
}  // namespace kv
