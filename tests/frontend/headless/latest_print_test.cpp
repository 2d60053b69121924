/*
 * Appends to a file that stands for the printer's output and checks which part of it LatestPrint
 * reports as the newest print.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frontend/common/latest_print.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next look.
void append(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

TEST(LatestPrint, IsWhatTheSinkGainedSinceItWasLookedAtAndStaysUntilTheNextPrint) {
    test::TempFolder folder;
    const auto sink = folder / "LPT1.PRN";
    append(sink, "an older run's print");
    // Built after the older print, so those bytes count as seen.
    LatestPrint latest(sink);
    EXPECT_EQ(latest.bytes(), "");  // nothing printed in this run yet

    append(sink, "first");
    EXPECT_EQ(latest.bytes(), "first");
    EXPECT_EQ(latest.bytes(), "first");  // shown again
    append(sink, "second");
    EXPECT_EQ(latest.bytes(), "second");

    // Three bytes are fewer than the 31 seen so far, which shows that the file was emptied.
    std::ofstream(sink, std::ios::binary | std::ios::trunc) << "new";
    EXPECT_EQ(latest.bytes(), "new");  // an emptied sink starts again
}

TEST(LatestPrint, ASinkThatIsNotThereYetHasPrintedNothing) {
    test::TempFolder folder;
    LatestPrint latest(folder / "LPT1.PRN");
    EXPECT_EQ(latest.bytes(), "");
    append(folder / "LPT1.PRN", "page");
    EXPECT_EQ(latest.bytes(), "page");
}

}  // namespace
}  // namespace kv
