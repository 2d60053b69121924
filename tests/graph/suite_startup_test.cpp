// The start-up component: the block it hands to the first program and the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "pc/core/dos_error.h"
#include "shared/program/settings_file.h"
#include "suite/startup.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

// Starts the suite with a stand-in for the graphing program that keeps the block it gets.
struct StartRig {
    // The registered program captures this, so a rig must stay where it was built: a copy or a
    // moved rig would still fill the old one. The folder is declared after the options, which is
    // why its path is set here in the body, when every member exists.
    explicit StartRig(Options chosen) : options(std::move(chosen)) {
        options.directory = folder.path();
        registry.add("KVGRAPH", [this](pc::Machine&, SharedState& state, ProgramHost&) {
            // A copy is kept because the block belongs to the running suite and is examined only
            // after start has returned.
            handedOver = state;
        });
    }

    // The machine lives only for this call, so its function keys are copied out before it goes. If
    // startSuite throws, they stay empty strings.
    void start() {
        pc::Machine machine(test::ScriptedMachine::config(options.screen, folder.path()), frontEnd);
        startSuite(options, machine, registry);
        functionKeys = machine.keyboard.functionKeys();
    }

    Options options;
    test::TempFolder folder;
    test::FakeFrontEnd frontEnd;
    ProgramRegistry registry;
    std::optional<SharedState> handedOver;
    std::array<std::string, 10> functionKeys;
};

Options onScreen(pc::ScreenMode mode, bool mono = false) {
    Options options;
    options.screen = mode;
    options.mono = mono;
    return options;
}

// One command line and the display fields expected from it. The name becomes part of the test's
// name, so it may hold only letters and digits.
struct DisplayCase {
    const char* name;
    pc::ScreenMode mode;
    bool mono;
    Single ega, screenMode, maxX, verticalScale;
    int columns;
    Single maxColour, monochrome;
};

class StartDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

// Runs a complete start and reads the display fields from the block the first program received,
// not from the describing function alone.
TEST_P(StartDisplayTest, DescribesTheScreenOfTheCommandLine) {
    const DisplayCase& c = GetParam();
    StartRig rig(onScreen(c.mode, c.mono));
    rig.start();
    // The fatal check has to come before the dereference below, since an optional without a value
    // must not be read.
    ASSERT_TRUE(rig.handedOver);
    const SharedState& s = *rig.handedOver;
    EXPECT_EQ(s.egaAdapter, c.ega);
    EXPECT_EQ(s.screenMode, c.screenMode);
    EXPECT_EQ(s.screenMaxX, c.maxX);
    EXPECT_EQ(s.verticalScale, c.verticalScale);
    EXPECT_EQ(s.textColumns, c.columns);
    EXPECT_EQ(s.maxColour, c.maxColour);
    EXPECT_EQ(s.monochromeDisplay, c.monochrome);
}

// After the name, mode and mono option come the expected fields in the order of DisplayCase. The
// largest X is one less than the width in pixels, so 640 gives 639, and the largest colour is 3
// for Cga320. EgaMono expects the same as Ega except for the last field, so the mono option may
// change nothing else.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartDisplayTest,
    ::testing::Values(
        DisplayCase{"Ega", pc::ScreenMode::kEga640, false, 1, 9, 639, 1.75F, 80, 15, 0},
        DisplayCase{"Cga640", pc::ScreenMode::kCga640, false, 0, 2, 639, 1, 80, 1, 0},
        DisplayCase{"Cga320", pc::ScreenMode::kCga320, false, 0, 1, 319, 1, 40, 3, 0},
        DisplayCase{"EgaMono", pc::ScreenMode::kEga640, true, 1, 9, 639, 1.75F, 80, 15, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartTest, HandsOverAFirstStartWithTheTablesAndTheFunctionKeys) {
    StartRig rig(onScreen(pc::ScreenMode::kEga640));
    rig.start();
    ASSERT_TRUE(rig.handedOver);
    const SharedState& s = *rig.handedOver;
    // The switch code is how the first program can tell a fresh start from a return out of another
    // program.
    EXPECT_EQ(s.switchCode, switch_code::kFirstStart);
    EXPECT_EQ(s.blockMemories, 5);
    EXPECT_EQ(s.settingNumbers[number_setting::kYMemory], 0);
    EXPECT_EQ(s.settingNumbers[number_setting::kXMemory], 1);
    EXPECT_EQ(s.settingNumbers[number_setting::kZMemory], 2);
    // For the prompt tables one entry each is looked at, so these lines show that the tables were
    // filled but not that every text is right.
    EXPECT_FALSE(s.promptTexts[1].empty());
    EXPECT_FALSE(s.drawPromptTexts[11].empty());
    EXPECT_EQ(s.fontPromptTexts[1], "=H");
    // The extra parentheses are needed: without them the preprocessor would take each comma in the
    // braces as the start of a new macro argument.
    EXPECT_EQ(rig.functionKeys, (std::array<std::string, 10>{"=H", "=U", "=L", "=S", "=B", "=F",
                                                             "=M", "=R", "=K", "=Q"}));
}

TEST(StartTest, WritesAValidSettingsFileWhenThereIsNone) {
    StartRig rig(onScreen(pc::ScreenMode::kEga640));
    rig.start();
    const std::string file = rig.folder.read("TFR.KVZ");
    EXPECT_TRUE(file.starts_with("0,0,639,80,15,")) << file;
    // The file is read back with takeSettings into a fresh block, so a value found there can only
    // have come from the file or from the block's own defaults.
    SharedState read;
    EXPECT_TRUE(takeSettings(file, read).complete());
    EXPECT_EQ(read.bank.labels[label::kXAxisTitle], "Days----");
}

TEST(StartTest, KeepsAValidSettingsFileAsItIs) {
    StartRig rig(onScreen(pc::ScreenMode::kCga320));
    // Width 319 and 40 columns agree with the Cga320 start and the rest is in range, so nothing
    // calls for mending. The comparison is of the whole text, so even a rewrite with other spacing
    // would fail.
    const std::string valid =
        "0,0,319,40,2,\"B:\",0,16,1,9,0,2,0,0,0,3,3,0,\"1\",\"MAC\",\"Head\",\"PIC\",\"DAT\","
        "\"C\",0,15,22,14,\"Years\",\"\"\r\n";
    rig.folder.write("TFR.KVZ", valid);
    rig.start();
    EXPECT_EQ(rig.folder.read("TFR.KVZ"), valid);
}

TEST(StartTest, MendsTheDisplayItemsOfAFileFromAnotherScreenAndKeepsTheRest) {
    // The start is Cga640 with mono, while the file was stored for 319 by 40 without it, so items
    // 2 to 5 no longer fit.
    StartRig rig(onScreen(pc::ScreenMode::kCga640, true));
    rig.folder.write("TFR.KVZ",
                     "0,0,319,40,3,\"B:\",0,16,1,9,0,2,0,0,0,3,3,0,\"1\",\"MAC\",\"Head\",\"PIC\","
                     "\"DAT\",\"C\",0,15,22,14,\"Years\",\"\"\r\n");
    rig.start();
    const std::string file = rig.folder.read("TFR.KVZ");
    // Monochrome goes from 0 to 1, width and columns from 319,40 to 639,80, and the fifth item
    // from 3 down to 1, the largest colour of this mode. From "B:" onwards the stored items stay.
    EXPECT_TRUE(file.starts_with("0,1,639,80,1,\"B:\",0,16,1,9,")) << file;
    EXPECT_NE(file.find("\"MAC\",\"Head\""), std::string::npos) << file;
}

TEST(StartTest, RepairsADamagedSettingsFile) {
    StartRig rig(onScreen(pc::ScreenMode::kEga640));
    // The fourth item is text where a number belongs, and the record ends there, so both a wrong
    // kind of item and missing ones are covered.
    rig.folder.write("TFR.KVZ", "0,0,639,\"eighty\"");
    rig.start();
    SharedState read;
    EXPECT_TRUE(takeSettings(rig.folder.read("TFR.KVZ"), read).complete());
    EXPECT_EQ(read.textColumns, 80);
}

// The macro's name and the request to run it travel separately: the name goes into TFR.KVZ, and
// the origin code in the block tells the program to use it. Both have to be set for the macro to
// run.
TEST(StartTest, AStartMacroIsNamedInTheSettingsFileForTheGraphingProgram) {
    Options options = onScreen(pc::ScreenMode::kEga640);
    options.macro = "DEMO";
    StartRig rig(options);
    rig.start();
    ASSERT_TRUE(rig.handedOver);
    EXPECT_EQ(rig.handedOver->originCode, origin_code::kRunStartMacro);
    SharedState read;
    EXPECT_EQ(takeSettings(rig.folder.read("TFR.KVZ"), read).macroName, "DEMO");
}

TEST(StartTest, StartingAProgramThatIsNotThereIsAnErrorOfTheRun) {
    Options options = onScreen(pc::ScreenMode::kEga640);
    options.start = "draw";
    StartRig rig(options);
    // The check can be made before a start: it returns the message for a missing program, or
    // nullopt when the first program is registered. The rig registers only KVGRAPH, so "draw" is
    // missing and the default start is not.
    EXPECT_EQ(missingFirstProgram(options, rig.registry), "KVDRAW program not found");
    EXPECT_EQ(missingFirstProgram(onScreen(pc::ScreenMode::kEga640), rig.registry), std::nullopt);
    try {
        rig.start();
        // Reached only when start returns without throwing, which is itself the failure.
        FAIL() << "started without a drawing program";
    } catch (const pc::DosError& error) {
        EXPECT_EQ(error.number(), pc::err::kFileNotFound);
        EXPECT_EQ(error.place(), "KVDRAW program not found");
    }
    // The error has to come before anything is done: no program has received a block and no
    // settings file has been written.
    EXPECT_FALSE(rig.handedOver);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "TFR.KVZ"));
}

// Settings items 2-4 (monochrome, width, columns) of a stored file, and what a start with
// the given options leaves in the file (written on EGA, the width and columns are 639, 80).
struct StoredDisplayCase {
    const char* name;
    const char* stored;
    pc::ScreenMode screen;
    bool mono;
    const char* after;
};

// The cases cover an option given and not given against a stored value that differs from it, for
// both the monochrome and the mode items.
class StoredDisplayTest : public ::testing::TestWithParam<StoredDisplayCase> {};

TEST_P(StoredDisplayTest, AnOptionGivenSetsItsSettingAndOneNotGivenLeavesIt) {
    const StoredDisplayCase& c = GetParam();
    StartRig rig(onScreen(c.screen, c.mono));
    // Items 5 to 30 of a valid file. With them the record is complete, so only the display items
    // under test can give a reason to change it.
    const std::string rest =
        ",3,\"B:\",0,16,1,9,0,2,0,0,0,3,3,0,\"1\",\"MAC\",\"Head\",\"PIC\",\"DAT\",\"C\",0,15,22,"
        "14,\"Years\",\"\"\r\n";
    rig.folder.write("TFR.KVZ", std::string("0,") + c.stored + rest);
    rig.start();
    const std::string file = rig.folder.read("TFR.KVZ");
    // The added comma closes the last compared item, so an expected 80 would not also match 800.
    EXPECT_TRUE(file.starts_with(std::string("0,") + c.after + ",")) << file;
}

// An EGA start without mono leaves even a stored 319,40 alone. With mono on EGA the monochrome
// item is written, and 639,80 along with it. A CGA mode given sets width and columns, but the
// stored monochrome 1 stays unless mono is given too.
INSTANTIATE_TEST_SUITE_P(
    Options, StoredDisplayTest,
    ::testing::Values(StoredDisplayCase{"EgaKeepsMonoAndTheCgaMode", "1,319,40",
                                        pc::ScreenMode::kEga640, false, "1,319,40"},
                      StoredDisplayCase{"MonoGivenSetsIt", "0,319,40", pc::ScreenMode::kEga640,
                                        true, "1,639,80"},
                      StoredDisplayCase{"Cga640SetsTheMode", "1,319,40", pc::ScreenMode::kCga640,
                                        false, "1,639,80"},
                      StoredDisplayCase{"Cga320SetsTheMode", "0,639,80", pc::ScreenMode::kCga320,
                                        true, "1,319,40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredScreenTest, ScreenCgaTakesTheStoredModeAndTheOthersStandAsGiven) {
    struct Case {
        const char* stored;  // nullptr: no settings file
        const char* screen;
        pc::ScreenMode mode;
    };
    // Only plain "cga" looks at the file: a stored width of 319 gives the 320 mode, 639 or no file
    // gives the 640 mode. "ega" and "cga320" win over a stored width that says otherwise. Four
    // items are enough of a file for this choice.
    for (const Case c : {Case{nullptr, "cga", pc::ScreenMode::kCga640},
                         Case{"0,0,319,40", "cga", pc::ScreenMode::kCga320},
                         Case{"0,0,639,80", "cga", pc::ScreenMode::kCga640},
                         Case{"0,0,319,40", "ega", pc::ScreenMode::kEga640},
                         Case{"0,0,639,80", "cga320", pc::ScreenMode::kCga320}}) {
        test::TempFolder folder;
        if (c.stored != nullptr) folder.write("TFR.KVZ", c.stored);
        const ParsedCommandLine line =
            parseCommandLine({"--screen", c.screen, "--dir", folder.path().string()});
        // The parse result holds Options only if the command line was accepted; otherwise std::get
        // throws and the test fails here.
        const Options options = withStoredScreen(std::get<Options>(line.result));
        EXPECT_EQ(options.screen, c.mode) << c.screen << " " << (c.stored ? c.stored : "none");
    }
}

TEST(StartTest, RegistersTheGraphingProgram) {
    // Starts from an empty registry, so the program can only have been put there by
    // registerPrograms.
    ProgramRegistry registry;
    registerPrograms(registry);
    EXPECT_NE(registry.find("KVGRAPH"), nullptr);
}

}  // namespace
}  // namespace kv
