// The command tree of the graphing program: every group menu and the questions its commands
// ask, reached by the keys a user types.
#include <gtest/gtest.h>

#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

using test::StartedGraph;

// Each test starts a fresh graphing program on the scripted machine, types one key sequence and
// checks the prompts, the screen rows or the state it leaves. The table pairs key sequences with
// the question they should end at. Three tests share it: one walks to each question, one leaves
// the one-key questions with Esc, and one takes the group menus from it as the expected hint
// lines. Anything a test changes in the state, the folder or the program registry is set before
// the loop runs. Callbacks queued between keys look at the screen at that point of the script.
struct Path {
    const char* keys;
    const char* prompt;  // row 1 while the question waits, trailing blanks dropped
    bool oneKey = true;  // Esc answers it; line questions take no Esc
};

// From the main prompt of a program returning with three points in memory 0.
const std::vector<Path> kTree{
    {"A", "[Alter] Colour Blank Heading Keys Frame Mono Pan Scale Titles Yaxis Xaxis Zoom"},
    {"AK", "[Info level] Status Fkeys Blank Menuhints"},
    {"AT", "[Alter] Location Title None:"},
    {"AY", "[Alter Y] Title Labels"},
    {"AYT", "New Y-axis title mem. 0 <Ent>:", false},
    {"AYL", "[Ylabels] Left or Right:"},
    {"D", "[Draw]  Draw Heading Texts Borders Plotter Xline Yline Mouseon Arrowkeys"},
    {"DB", "[Draw Border] None Line Shadow:"},
    {"DH", "[Text/Heading] Font No [0]: 0 1 2 3 4 5 6 7"},
    {"DT", "[Text/Heading] Font No [0]: 0 1 2 3 4 5 6 7"},
    {"DT3", "[Text] Keyboard or File:"},
    {"DT3F", "Enter file name [Text]", false},
    {"DY", "[Y-line] Enter Y value for line:", false},
    {"F", "[File] Load Save Join 0load Create Add Edit Drive Macros sOrt Rename Kill Import"},
    {"FC", "[Create] Data Macro Text-file:"},
    {"FA", "[Append] Data Macro Statlist Text"},
    {"FE", "[Edit]   Data Macro Statlist Text"},
    {"FD", "[Default Drive] Enter A-Z or \\[]"},
    {"FJ", "Enter file name [Join] (or mem)", false},
    {"F0", "Enter file name [Load MEMY/MEMX]", false},
    {"FL", "Enter file name [Load]", false},
    {"FS", "Enter file name [Save]", false},
    {"FM", "[Macro] Enter name []:", false},
    {"FO", "[Memory] (All or 0 1 2 3 4 5 6 7 8 9 T E)"},
    {"FI", "[File Input] Graph_data Sylk Lotus Ascii Dbase Heading Csv"},
    {"FIG", "Enter file name [Load]", false},
    {"G", "[Graph] Line Area Bars Cols Dots sTick Step Hilo Value Grid Pie Frame Xlabs Ylab"},
    {"GX", "[Graph X] Above None X-axis"},
    {"GY", "[Graph Y] Left None Right $ %"},
    {"GY$", "[Graph Y $  ] ofF On"},
    {"GY%", "[Graph Y %  ] ofF On"},
    {"GC", "[Columns] series per group [2] Blocks Histogram or Stacked"},
    {"GC3", "[Col] Adjacent sHadow Overlapped Spaced"},
    {"GCQ", "[Col] Adjacent sHadow Overlapped Spaced"},
    {"GCS", "[Stacked] No of Layers: 2 3 4 5 6 7 8 9"},
    {"GC1", "[Stacked] No of Layers: 2 3 4 5 6 7 8 9"},
    {"GCB", "[Blocks] Number of memories to draw:", false},
    {"GD", "[Dot] Symbol or dot size: (0-9)[1]"},
    {"GV", "[Graph Value] ofF On"},
    {"GT", "Enter stick width (0 1 3 5 7):"},
    {"GH", "[Hi-Lo] Area_fill or Point_join"},
    {"GL", "[Line] Arealine Base Line Mean Pattern Thick Xline Yline Zero"},
    {"GLA", "[GLArea] No of layers ([1]-9):", false},
    {"GLA2\r", "[GLArea] Colour or No fill."},
    {"GLZ", "[Line Zero] Join or Omit:"},
    {"GLZO", "[Line Pattern] 0 1 2 3 4"},
    {"GLP", "[Line Pattern] 0 1 2 3 4"},
    {"GLT", "[Line Thickness] 0 1 2 3 4 5 6 7 8 9"},
    {"GLY", "[Y-line] Enter Y value for line:", false},
    {"M", "[Memory] Arith Blank Cells Load New Date Stat Tfer Val Exch Rev Inv X Y Zap Max"},
    {"ML", "Enter file name [Load]", false},
    {"MS", "[Memory] (0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MT", "Transfer  0 to 0 1 2 3 4 5 6 7 8 9 T E U"},
    {"ME", "[Memory Exchange]1st([0]-E):"},
    {"ME\r", "[Memory Exchange]1st([0]-E):0 2nd(0-E):"},
    {"MR", "[Memory] (0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MI", "[Memory] (0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MX", "[Memory] (0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MY", "[Memory] (0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MZ", "[Memory] (All or 0 1 2 3 4 5 6 7 8 9 T E)"},
    {"MM", "[Memory 0 Max] New value [ 3]:", false},
    {"P", "[Print] Screen Data Codes Macros Textfile Heading"},
    {"S", "[Stats] Arithmetic Constant Inflation Leadlag Moving Periods Rates Smooth Trend"},
    {"SA", "[Arithmetic] File_calcs or Sum_mem."},
    {"SAF", "[SAF] Enter + - * /:"},
    {"SAF+", "Enter file name [SAF]", false},
    {"SC", "[Constant] Fixed or Season-adjust:"},
    {"SCF", "[SCF] Enter (+-*/) and constant<Ent>:", false},
    {"SCS", "[SCS] Enter season file-number ([0]-9):", false},
    {"SL", "lea_D or la_G:"},
    {"SR", "[Rate of change] Actual or Percent:"},
    {"SS", "[Smooth] Normal Double or Triple:"},
    {"ST", "[Trend] Normal Exponential or Log.:"},
    {"V", "V2.9  8-March-1990 <Ent>"},
    {"Q", "[QUIT] Enter Y to confirm:"},
    {"=Q", "[QUIT] Enter Y to confirm:"},
    {"=F", "[Default Drive] Enter A-Z or \\[]"},
    {"}", "Enter prompt:", false},
};

// Only the last prompt is compared, so a longer sequence also proves the answers before it:
// "GLA2\r" has to pass G, L, A and the layer count 2 to end at the fill question. A new program
// for each path keeps an answer such as the 3 in "GC3" from changing the defaults another path
// shows.
TEST(GraphMenuTreeTest, EveryGroupMenuReachesItsQuestions) {
    for (const Path& path : kTree) {
        StartedGraph g;
        g.start();
        g.frontEnd.type(path.keys);

        // False means the script ran out while the program was waiting for a key. Even "Q" and
        // "=Q" give false here, because their question is left unanswered.
        EXPECT_FALSE(g.runLoop()) << path.keys;

        // The assertion stops the test before back() is called on an empty list, which would be
        // undefined.
        ASSERT_FALSE(g.frontEnd.prompts.empty());
        EXPECT_EQ(g.frontEnd.prompts.back(), path.prompt) << path.keys;
        // A refused key would sound a tone, so silence shows that each key on the way was
        // accepted.
        EXPECT_TRUE(g.tonesSinceStart().empty()) << path.keys;
    }
}

// The hint line shows the group menu the highlight stands on, as the group itself would show
// it on row 1 (the Draw group's own prompt puts one more blank after its name); the highlight
// runs over the groups and comes round again.
TEST(GraphMenuTreeTest, AtLevelThreeTheHighlightHintsEachGroupsMenu) {
    StartedGraph g;
    g.state->infoLevel = 3;
    g.start();
    const pc::Key right = pc::Key::extended(pc::scan::kRight);
    std::vector<std::string> hints;
    // Seven groups and eight presses: the first press moves the highlight from Alter to Draw, the
    // seventh brings it back to Alter and the eighth reaches Draw a second time, which proves the
    // wrap.
    for (int group = 0; group < 8; ++group) {
        g.frontEnd.type(right);
        // Row 25 has to be copied after each press, since the next press replaces the hint. After
        // the loop only the last state of the screen would be left.
        g.frontEnd.act([&](pc::Machine&) { hints.push_back(g.row(25)); });
    }
    g.frontEnd.type(pc::Key::character(pc::kEsc));

    EXPECT_FALSE(g.runLoop());

    // The keys are compared whole, so "G" finds the Graph menu and not "GX" or "GLA". Keys that
    // are not in the table give an empty string.
    const auto menuOf = [](std::string_view keys) {
        for (const Path& path : kTree) {
            if (path.keys == keys) return std::string(path.prompt);
        }
        return std::string();
    };
    std::string draw = menuOf("D");
    // Takes one of the two blanks out, so "[Draw]  Draw" becomes "[Draw] Draw". If the table entry
    // had no double blank, find would return npos and erase would throw out_of_range.
    draw.erase(draw.find("  "), 1);
    EXPECT_EQ(hints, (std::vector<std::string>{draw, menuOf("F"), menuOf("G"), menuOf("M"),
                                               menuOf("P"), menuOf("S"), menuOf("A"), draw}));
}

TEST(GraphMenuTreeTest, EscAtAnyOneKeyQuestionReturnsToTheMainPrompt) {
    for (const Path& path : kTree) {
        // The entries marked false read a whole line and are left out, because Esc is no answer
        // there.
        if (!path.oneKey) continue;
        StartedGraph g;
        g.start();
        g.frontEnd.type(path.keys);
        g.frontEnd.type(pc::Key::character(pc::kEsc));
        // The check is queued behind the Esc, so it reads row 1 once the program has dealt with
        // that key and waits again.
        g.frontEnd.act([&](pc::Machine&) {
            EXPECT_TRUE(test::showsMainPrompt(g.row(1))) << path.keys << ": " << g.row(1);
        });

        EXPECT_FALSE(g.runLoop()) << path.keys;

        // This is the settings file that quitting writes. Its absence matters most for "Q" and
        // "=Q", where Esc has to count as a refusal to quit.
        EXPECT_FALSE(std::filesystem::exists(g.folder / "TFR.KVZ")) << path.keys;
    }
}

// The File and Statistics groups mark the memories changed on entry; Memory commands that
// change a memory mark them too, File L of a file clears the mark (a missing file loads
// nothing and leaves it).
TEST(GraphMenuTreeTest, TheGroupsThatChangeMemoriesMarkThem) {
    struct Case {
        const char* keys;
        bool changed;
    };
    // "S\x1b" is marked although Esc leaves the group at once, and "ME00" although it exchanges
    // memory 0 with itself. In "FLSALES\r" the F sets the mark and the successful load clears it
    // again; in "FLNONE\r" the load fails and the mark set by F remains.
    for (const Case c :
         {Case{"FD\r", true}, Case{"S\x1b", true}, Case{"ME00", true}, Case{"MV", false},
          Case{"FLSALES\r", false}, Case{"FLNONE\r", true}, Case{"A\x1b", false}}) {
        StartedGraph g;
        // A block with one value, 5, dated 1/90. No NONE file is written, which is what makes the
        // other load fail.
        g.folder.write("SALES.KVD", "1,90,1,12\r\nSales\r\n\r\n5\r\nMonths\r\n");
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.graph.memoriesChanged, c.changed) << c.keys;
    }
}

TEST(GraphMenuTreeTest, GraphTypesNeedDataInTheYMemory) {
    struct Case {
        const char* keys;
        bool needsData;
    };
    for (const Case c :
         {Case{"GL", true}, Case{"GA", true}, Case{"GC", true}, Case{"S", true}, Case{"PD", true},
          Case{"GG", false}, Case{"GX", false}, Case{"GY", false}, Case{"PM", false}}) {
        StartedGraph g;
        // The returning block comes with three points, so both the memory's own count and the
        // graph's number of points have to go to 0 to make the Y memory empty.
        g.state->bank.memories[0].count = 0;
        g.state->pointCount = 0;
        g.start();
        g.frontEnd.type(c.keys);
        bool noDataShown = false;
        // The message is looked for before the Enter below is typed, because that key answers it.
        // In the cases that need no data the same Enter goes to whatever the program is asking
        // then.
        g.frontEnd.act([&](pc::Machine&) {
            noDataShown = g.row(25) == "No data in the Y memory. Press <Ent>";
        });
        g.frontEnd.type("\r");

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(noDataShown, c.needsData) << c.keys;
        // The whole list of tones is compared, so a refusal has to sound exactly the high tone and
        // then the low one, with nothing before or after.
        const bool beeped = g.tonesSinceStart() ==
                            std::vector<test::FakeFrontEnd::Sounded>{{4000, 0.1}, {2000, 0.1}};
        EXPECT_EQ(beeped, c.needsData) << c.keys;
    }
}

TEST(GraphMenuTreeTest, AlterKChoosesTheInformationLevelByItsLetter) {
    struct Case {
        char key;
        Single level;
    };
    // The levels follow the order of the words in the menu: Status 0, Fkeys 1, Blank 2, Menuhints
    // 3. So "AKM" gives 3, the level at which the highlight test above reads its hints.
    for (const Case c : {Case{'S', 0}, Case{'F', 1}, Case{'B', 2}, Case{'M', 3}}) {
        StartedGraph g;
        g.state->infoLevel = 2;
        g.start();
        g.frontEnd.type(std::string("AK") + c.key);

        EXPECT_FALSE(g.runLoop());

        EXPECT_EQ(g.state->infoLevel, c.level) << c.key;
    }
}

TEST(GraphMenuTreeTest, GraphXAndYSetTheLabels) {
    struct Case {
        const char* keys;
        int xLabels;
        int yLabels;
        int yRight;
        Single currency;
        Single percent;
    };
    // The block starts with both label settings at 1. After GX a key the menu does not name, such
    // as Q, chooses the X-axis position 1. The two marks exclude each other: "GY$OGY%O" turns the
    // currency mark on, then the percent mark, and ends with currency 0 and percent 1.
    for (const Case c :
         {Case{"GXA", 2, 1, 0, 0, 0}, Case{"GXN", 0, 1, 0, 0, 0}, Case{"GXQ", 1, 1, 0, 0, 0},
          Case{"GYR", 1, 1, 1, 0, 0}, Case{"GYN", 1, 0, 0, 0, 0}, Case{"GY$O", 1, 1, 0, 1, 0},
          Case{"GY$OGY%O", 1, 1, 0, 0, 1}, Case{"GY%OGY%F", 1, 1, 0, 0, 0}}) {
        StartedGraph g;
        g.start();
        g.frontEnd.type(c.keys);

        EXPECT_FALSE(g.runLoop());

        const GraphSettings& s = g.graph.settings;
        EXPECT_EQ(s.xLabelPosition, c.xLabels) << c.keys;
        EXPECT_EQ(s.yLabels, c.yLabels) << c.keys;
        EXPECT_EQ(g.graph.frame.layout.yLabelsRight, c.yRight == 1) << c.keys;
        EXPECT_EQ(s.currencyMark, c.currency) << c.keys;
        EXPECT_EQ(s.percentMark, c.percent) << c.keys;
    }
}

TEST(GraphMenuTreeTest, AnotherKeyAtGraphYIsTheSymbolOfTheMarkThatIsOn) {
    StartedGraph g;
    g.start();
    // The first # comes while neither mark is on, the second after "$O" has turned the currency
    // mark on.
    g.frontEnd.type("GY#GY$OGY#");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->promptTexts[22], "#") << "only once the currency mark is on";
    // The percent mark was off throughout, so neither # may reach its symbol.
    EXPECT_EQ(g.state->promptTexts[23], "%");
}

TEST(GraphMenuTreeTest, TheColumnCountIsKeptAndStandsInForOtherAnswers) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("GC5A0");  // 0: the first fill pattern
    g.frontEnd.type("GC");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "[Columns] series per group [5] Blocks Histogram or Stacked");
    });
    // Q is no number, so the count kept from "GC5" is used. A count of 5 leads to the column style
    // question, whereas 1 would lead to the stacked layers.
    g.frontEnd.type("Q");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "[Col] Adjacent sHadow Overlapped Spaced") << "Q is the count 5";
    });

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.graph.choices.columnCount, 5);
}

TEST(GraphMenuTreeTest, DrawHAndTChooseTheFontAndRefuseOthers) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("DH9");
    g.frontEnd.act([&](pc::Machine&) {
        EXPECT_EQ(g.row(1), "[Text/Heading] Font No [0]: 0 1 2 3 4 5 6 7") << "asked again";
    });
    g.frontEnd.type("0");

    // Font 0 starts no other program, so the loop goes on waiting. A switch would leave runLoop as
    // an exception and fail the test, as no program is registered here.
    EXPECT_FALSE(g.runLoop());

    // The one tone belongs to the refused 9; the accepted 0 sounds nothing.
    EXPECT_EQ(g.tonesSinceStart(), (std::vector<test::FakeFrontEnd::Sounded>{{3000, 0.1}}));
    EXPECT_EQ(g.state->fontNumber, "0");
    EXPECT_EQ(g.state->settingNumbers[number_setting::kHeadingInFont], 0);
    EXPECT_EQ(g.state->settingNumbers[number_setting::kHeadingToFontProgram], 1);
}

TEST(GraphMenuTreeTest, DrawTWithAFontHandsTheTextFileToTheFontProgram) {
    struct Case {
        const char* keys;
        const char* textFile;
    };
    // A bare name gets the data drive and the text extension: NOTES becomes B:NOTES.KVT. A name
    // with its own drive and extension is kept as typed. K, for the keyboard, leaves the name
    // empty.
    for (const Case c : {Case{"DT3FNOTES\r", "B:NOTES.KVT"}, Case{"DT3FA:MEMO.TXT\r", "A:MEMO.TXT"},
                         Case{"DT2K", ""}}) {
        StartedGraph g;
        g.state->dataDrive = "B:";
        // An old name is put in first, so that the keyboard case shows it being cleared and not
        // just never set.
        g.state->settingTexts[text_setting::kFontHeading] = "old";
        g.registry.add("KVFONTPR", [](pc::Machine&, SharedState&, ProgramHost&) {});
        g.start();
        g.frontEnd.type(c.keys);

        // runLoop catches only the end of the script, so the switch to the font program comes
        // through to the test.
        EXPECT_THROW(g.runLoop(), ProgramSwitch) << c.keys;

        EXPECT_EQ(g.state->settingTexts[text_setting::kFontHeading], c.textFile) << c.keys;
        EXPECT_EQ(g.state->subCommand, "F");
        // The third key is the font digit, 3 in "DT3F", and the state keeps it as text.
        EXPECT_EQ(g.state->fontNumber, std::string(1, c.keys[2]));
    }
}

TEST(GraphMenuTreeTest, DrawAAndMSwitchTheMouseOffAndOn) {
    StartedGraph g;
    g.start();
    g.frontEnd.type("DM");
    // Checked between the two commands, because DA sets the same field back to 0 and the end state
    // alone would not show that DM had worked.
    g.frontEnd.act([&](pc::Machine&) { EXPECT_EQ(g.state->mouseInUse, 1); });
    g.frontEnd.type("DA");

    EXPECT_FALSE(g.runLoop());

    EXPECT_EQ(g.state->mouseInUse, 0);
    EXPECT_EQ(g.state->drawing.mouseFlag1, 0);
    EXPECT_EQ(g.state->drawing.mouseFlag2, 0);
}

TEST(GraphMenuTreeTest, TheProgramSwitchesOfTheMenus) {
    struct Case {
        const char* keys;
        const char* program;
    };
    for (const Case c :
         {Case{"DD", "KVDRAW"}, Case{"DP", "KVPLOT"}, Case{"GP", "KVPIEBL"},
          Case{"GCB3\r", "KVPIEBL"}, Case{"PS", "KVFONTPR"}, Case{"FR", "KVFILE"},
          Case{"FK", "KVFILE"}, Case{"FIS", "KVFILE"}, Case{"FCM", "KVTEXTED"},
          Case{"FAT", "KVTEXTED"}, Case{"FEM", "KVTEXTED"}, Case{"DH1", "KVFONTPR"}}) {
        StartedGraph g;
        // All six programs can be started in each case, so the name that comes back shows which
        // one the command chose.
        for (const char* name : {"KVDRAW", "KVPLOT", "KVPIEBL", "KVFONTPR", "KVFILE", "KVTEXTED"}) {
            g.registry.add(name, [](pc::Machine&, SharedState&, ProgramHost&) {});
        }
        g.start();
        g.frontEnd.type(c.keys);
        // Stays empty if the loop ends without a switch, and the comparison below then fails.
        std::string started;
        try {
            g.runLoop();
        } catch (const ProgramSwitch& next) {
            started = next.next;
        }
        EXPECT_EQ(started, c.program) << c.keys;
    }
}

}  // namespace
}  // namespace kv
