// The listings of the Print menu: the bytes sent to the printer, the pages on the screen and
// the report of a printer or file error.
#include <gtest/gtest.h>

#include <fstream>

#include "graph/listing/listing_texts.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

// The date is month-day-year: the clock {1990, 3, 8} set below prints as 03-08-1990. The bytes are
// compared exactly, so the spaces and the CR LF ends count.
constexpr char kHeader[] =
    "KELVANTOR-II\r\n"
    "     09:30:00\r\n"
    "     03-08-1990\r\n";

// The tests call start() themselves, so files and state can be put in place before the graph comes
// up.
struct ListingGraph : test::StartedGraph {
    ListingGraph() {
        // The time of day is in seconds: 9.5 * 3600 = 34200, which the header shows as 09:30:00.
        frontEnd.clock = {1990, 3, 8, 9.5 * 3600};
        SharedState& s = *state;
        s.dataFileName = "SALES";
        DataMemory& y = s.bank.memories[0];
        y.count = 3;
        // Points count from index 1, so the clearing leaves values[0] at zero and the three points
        // go into 1 to 3.
        y.values = {};
        y.values[1] = 2;
        y.values[2] = 2;
        y.values[3] = 2;
        DataMemory& costs = s.bank.memories[1];
        costs.title = "Costs";
        costs.count = 2;
        // With two points against the Y memory's three, the March row has to end after its first
        // value. The values also show a minus sign and a fraction printed without its leading
        // zero.
        costs.values[1] = -3;
        costs.values[2] = 0.25F;
    }

    // Binary mode keeps CR LF and the end mark as given. The unnamed stream closes at the end of
    // the statement, so the bytes are in the file before the graph reads it.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }
    // A file that does not exist reads as an empty string, which is how the tests see that nothing
    // was printed.
    std::string contentOf(const std::string& name) const {
        std::ifstream file(folder.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::string printed() const { return contentOf("LPT1.PRN"); }
};

// Whole files are compared byte by byte: what arrived at the printer, then the two source files,
// which a listing must not change.
TEST(PrintListingTest, PrintedListingsStartWithTheHeaderAndLeaveTheirFilesAsTheyWere) {
    struct Case {
        const char* keys;
        std::string printed;
    };
    // The listing adds the CR LF this last line lacks, while the file itself has to stay without
    // it.
    const std::string macro = "R\r\n;SALES;\r\nGL";  // the last line has no line end
    // The bare line feeds print as CR LF and the listing stops at the \x1a. The literal is split
    // there because the "a" of "after" is a hex digit and would be read into the escape.
    const std::string text =
        "first line\nsecond line\n\x1a"
        "after the end mark";
    // The Y memory is constant, and the statistics give a standard deviation of 1 for 0.
    for (const Case& c : {
             // A row label takes 9 columns and each value is set to the right in 11, so "Jan 1990"
             // and its 2 make 20 characters. In the control code cases 27 becomes \x1b, "E" stands
             // for itself and 15 becomes \x0f; Y sends these bytes without a header, N sends none.
             Case{"PD01P", std::string(kHeader) + "File: SALES\r\n"
                                                  "Y memory = 0  3 values.\r\n"
                                                  "Y-Mean: 2      Standard deviation: 1\r\n"
                                                  "  Month     Turnover      Costs\r\n"
                                                  "Jan 1990           2         -3\r\n"
                                                  "Feb 1990           2        .25\r\n"
                                                  "Mar 1990           2\r\n"},
             Case{"PMDEMO\rP", std::string(kHeader) + " filename: DEMO.KVM\r\n"
                                                      "R\r\n;SALES;\r\nGL\r\n"},
             Case{"PTNOTES\rP", std::string(kHeader) + " filename: NOTES.KVT\r\n"
                                                       "first line\r\nsecond line\r\n"},
             Case{"PHP", kHeader},
             Case{"PC27,\"E\" 15\rY",
                  "\x1b"
                  "E\x0f"},
             Case{"PC27\rN", ""},
         }) {
        ListingGraph g;
        g.put("DEMO.KVM", macro);
        g.put("NOTES.KVT", text);
        g.start();
        g.frontEnd.type(c.keys);
        EXPECT_FALSE(g.runLoop());
        EXPECT_EQ(g.printed(), c.printed) << c.keys;
        // Both files are there in each case, so this also covers the runs that list something
        // else.
        EXPECT_EQ(g.contentOf("DEMO.KVM"), macro);
        EXPECT_EQ(g.contentOf("NOTES.KVT"), text);
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.keys;
    }
}

// dataListing is called directly here, with neither keys nor a printer.
TEST(PrintListingTest, TheDataListingShowsAtMostSixMemoriesAndTheXMemoryOfOtherData) {
    ListingGraph g;
    SharedState& s = *g.state;
    s.dataType = -1;
    for (int m = 0; m < 8; ++m)
        s.bank.memories[static_cast<std::size_t>(m)].title = "M" + std::to_string(m);
    // The range 0 to 7 names eight memories, but the heading ends with M5. Row labels are point
    // numbers because the data type is -1.
    const std::vector<std::string> lines = dataListing(s, {0, 7}, 2, 0);
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[3], "X memory = 1  2 values.");
    EXPECT_EQ(lines[4],
              "  Point           M0         M1         M2         M3         M4         M5");
    EXPECT_EQ(lines[5].substr(0, 9), " 1       ");
    // A range the wrong way round lists its first memory alone.
    EXPECT_EQ(dataListing(s, {1, 0}, 2, 0)[4], "  Point           M1");
}

TEST(PrintListingTest, AScreenListingPagesByTwentyTwoLinesAndRelistsOnR) {
    ListingGraph g;
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\r\n";
    g.put("LONG.KVT", text);
    g.frontEnd.keepsScreens = true;
    g.start();
    g.frontEnd.type("PTLONG\rLR \x1b");
    EXPECT_FALSE(g.runLoop());
    std::vector<test::WaitingScreen> pages;
    // Menus and other prompts wait for keys too; the text in the 24th row picks out the listing's
    // own pages.
    for (const test::WaitingScreen& screen : g.frontEnd.screens)
        if (screen.rows[23].starts_with("SPACEBAR") || screen.rows[23].starts_with("Press Esc"))
            pages.push_back(screen);
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages[0].rows[0], "line 1");
    EXPECT_EQ(pages[0].rows[21], "line 22");
    EXPECT_EQ(pages[0].rows[23], "SPACEBAR to continue, Press R to relist or Esc to exit.");
    EXPECT_EQ(pages[1].rows[0], "line 1");
    EXPECT_EQ(pages[2].rows[0], "line 23");
    EXPECT_EQ(pages[2].rows[7], "line 30");
    EXPECT_EQ(pages[2].rows[8], "");
    EXPECT_EQ(pages[2].rows[23], "Press Esc to exit:");
    EXPECT_EQ(g.printed(), "");
}

TEST(PrintListingTest, APrinterOrFileErrorIsReportedAndTheListingGoesOn) {
    struct Case {
        const char* keys;
        const char* report;
    };
    for (const Case& c : {Case{"PHP", "KSML File or Printer error: 24 at line: "},
                          Case{"PMMISSING\rP", "KSML File or Printer error: 53 at line: "}}) {
        ListingGraph g;
        // A directory under the printer file's name makes opening it for writing fail. It is there
        // in the second case as well, where the missing macro file is what gets reported.
        std::filesystem::create_directory(g.folder.path() / "LPT1.PRN");  // no file to write
        g.start();
        g.frontEnd.type(c.keys);
        std::string shown;
        // The row is read between the typed keys, while the report still waits for Enter; after
        // the loop the main prompt is back.
        g.frontEnd.act([&](pc::Machine&) { shown = g.row(25); });
        g.frontEnd.type("\r");
        EXPECT_FALSE(g.runLoop());
        // The text between the fixed start and end is left open and shown only if a check fails.
        EXPECT_TRUE(shown.starts_with(c.report)) << shown;
        EXPECT_TRUE(shown.ends_with(" Press <Ent>")) << shown;
        EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << c.keys;
    }
}

// Numbers must fit a byte, so 256 is refused. Spaces and commas separate the items, and extra ones
// do no harm. One bad item refuses the whole answer, whereas an empty answer is valid and gives no
// bytes.
TEST(PrintListingTest, ControlCodesAreNumbersOrQuotedTextAndNothingElse) {
    struct Case {
        const char* typed;
        std::optional<std::string> bytes;
    };
    for (const Case& c :
         {Case{"27,64", std::string("\x1b@")}, Case{" 27  \"W1\",", std::string("\x1bW1")},
          Case{"", std::string()}, Case{"256", std::nullopt}, Case{"27x", std::nullopt},
          Case{"\"open", std::nullopt}, Case{"ESC", std::nullopt}}) {
        EXPECT_EQ(controlCodeBytes(c.typed), c.bytes) << c.typed;
    }
}

}  // namespace
}  // namespace kv
