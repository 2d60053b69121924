/*
 * Tests the command line parser on argument lists without the program's own name. Its result holds
 * either the options or a text, and the text serves two ends: help or version to show, or the
 * message of an error, told apart by the error flag. The tests cover the defaults, options given
 * once or repeated, the texts to show, and rejected input with its exact message.
 */
#include "suite/options.h"

#include <functional>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Gives the parsed options, or default ones after a failure so that the calling test can go on.
// The streamed text is read only when the expectation fails, that is when the error flag is set
// and the result holds a message.
Options parsed(const std::vector<std::string>& arguments) {
    const ParsedCommandLine line = parseCommandLine(arguments);
    EXPECT_FALSE(line.isError) << std::get<std::string>(line.result);
    if (const auto* options = std::get_if<Options>(&line.result)) return *options;
    ADD_FAILURE() << "no options";
    return {};
}

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const Options options = parsed({});
    EXPECT_EQ(options.screen, pc::ScreenMode::kEga640);
    EXPECT_FALSE(options.mono);
    EXPECT_EQ(options.directory, ".");
    EXPECT_TRUE(options.drives.empty());
    EXPECT_EQ(options.start, "graph");
    EXPECT_EQ(options.macro, "");
    EXPECT_EQ(options.printer, "");
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.keys, "");
    EXPECT_EQ(options.screenshot, "");
    EXPECT_EQ(options.text, "");
    EXPECT_EQ(options.tones, "");
    // No argument can give this value, since "--scale" takes 1 to 16, so 0 tells that the option
    // was absent.
    EXPECT_EQ(options.scale, 0);
    EXPECT_EQ(options.timeLimit, 600);
    EXPECT_EQ(options.importSource, "");
    EXPECT_EQ(options.importOut, "");
}

struct OptionCase {
    std::vector<std::string> arguments;
    std::function<bool(const Options&)> holds;
};

TEST(CommandLine, EveryOptionSetsItsField) {
    using Drives = std::map<char, std::filesystem::path>;
    // The last use of an option wins, as the two "--dir" values show. "--screen" also has the flag
    // for the stored resolution: "cga" sets it, and a later "ega" must clear it, or part of the
    // earlier choice would linger.
    const OptionCase cases[] = {
        {{"--screen", "ega"}, [](auto& o) { return o.screen == pc::ScreenMode::kEga640; }},
        {{"--screen", "cga320"}, [](auto& o) { return o.screen == pc::ScreenMode::kCga320; }},
        {{"--screen", "cga640"},
         [](auto& o) { return o.screen == pc::ScreenMode::kCga640 && !o.storedResolution; }},
        {{"--screen", "cga"}, [](auto& o) { return o.storedResolution; }},
        {{"--screen", "cga", "--screen", "ega"},
         [](auto& o) { return o.screen == pc::ScreenMode::kEga640 && !o.storedResolution; }},
        {{"--mono"}, [](auto& o) { return o.mono; }},
        {{"--dir", "work/data"}, [](auto& o) { return o.directory == "work/data"; }},
        {{"--drive", "B=floppy", "--drive", "c=disk", "--drive", "B=other"},
         [](auto& o) {
             // Drive letters are stored in upper case, so "c" becomes "C", and the second "B"
             // replaces the folder of the first.
             return o.drives == Drives{{'B', "other"}, {'C', "disk"}};
         }},
        {{"--start", "draw"}, [](auto& o) { return o.start == "draw"; }},
        {{"--start", "graph"}, [](auto& o) { return o.start == "graph"; }},
        {{"--macro", "DEMO"}, [](auto& o) { return o.macro == "DEMO"; }},
        {{"--printer", "out.prn"}, [](auto& o) { return o.printer == "out.prn"; }},
        {{"--plotter", "B:PIE.KVG"}, [](auto& o) { return o.plotter == "B:PIE.KVG"; }},
        {{"--headless"}, [](auto& o) { return o.headless; }},
        {{"--keys", "k.txt"}, [](auto& o) { return o.keys == "k.txt"; }},
        {{"--screenshot", "s.png"}, [](auto& o) { return o.screenshot == "s.png"; }},
        {{"--text", "t.txt"}, [](auto& o) { return o.text == "t.txt"; }},
        {{"--tones", "n.txt"}, [](auto& o) { return o.tones == "n.txt"; }},
        {{"--scale", "3"}, [](auto& o) { return o.scale == 3; }},
        {{"--time-limit", "0"}, [](auto& o) { return o.timeLimit == 0; }},
        {{"--dir", "a", "--dir", "b"}, [](auto& o) { return o.directory == "b"; }},
        {{"--import", "sales.csv", "--out", "SALES.KVD"},
         [](auto& o) { return o.importSource == "sales.csv" && o.importOut == "SALES.KVD"; }},
        {{"--render", "LPT1.PRN", "-o", "page.png"},
         [](auto& o) { return o.renderSource == "LPT1.PRN" && o.renderOut == "page.png"; }},
    };
    for (const OptionCase& c : cases) {
        EXPECT_TRUE(c.holds(parsed(c.arguments))) << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, HelpAndVersionAreTextsToShow) {
    const ParsedCommandLine version = parseCommandLine({"--version"});
    EXPECT_FALSE(version.isError);
    EXPECT_EQ(std::get<std::string>(version.result), "kelvantor 0.1.0\n");

    // "--help" is honoured after another option too, so a text comes back instead of options with
    // headless set.
    const ParsedCommandLine help = parseCommandLine({"--headless", "--help"});
    EXPECT_FALSE(help.isError);
    const std::string& text = std::get<std::string>(help.result);
    EXPECT_TRUE(text.starts_with("Usage: kelvantor [options]\n"));
    for (const char* option :
         {"--screen ega|cga|cga320|cga640", "--mono", "--dir DIR", "--drive X=DIR",
          "--start graph|draw", "--macro NAME", "--printer FILE", "--plotter FILE", "--headless",
          "--keys FILE", "--screenshot FILE.png", "--text FILE", "--tones FILE", "--scale N",
          "--time-limit SECONDS", "--import FILE --out NAME.KVD", "--help, --version"}) {
        // Looks only for the option and the name of its value, so the descriptions and the layout
        // can change without breaking the test.
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, BadInputIsAnErrorThatSaysWhatIsWrong) {
    // Names are matched exactly, so "EGA" and "--dir=x" are rejected. "--headless" after "--keys"
    // is not taken as its value, while "-1" is taken as the value of "--time-limit" and fails as a
    // number. A number must use up the whole value: "2x" and "1.5" are errors, not 2 and 1.
    // Options that go in pairs fail when one stands alone.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--dir=x"}, "unknown option '--dir=x'"},
        {{"-h"}, "unknown option '-h'"},
        {{"chart.kvd"}, "unexpected argument 'chart.kvd'"},
        {{"--screen", "vga"}, "unknown --screen 'vga' (use ega, cga, cga320 or cga640)"},
        {{"--screen", "EGA"}, "unknown --screen 'EGA' (use ega, cga, cga320 or cga640)"},
        {{"--start", "texted"}, "unknown --start 'texted' (use graph or draw)"},
        {{"--drive", "B"}, "bad --drive 'B' (use X=DIR, X a letter A-Z)"},
        {{"--drive", "B="}, "bad --drive 'B=' (use X=DIR, X a letter A-Z)"},
        {{"--drive", "BC=x"}, "bad --drive 'BC=x' (use X=DIR, X a letter A-Z)"},
        {{"--drive", "1=x"}, "bad --drive '1=x' (use X=DIR, X a letter A-Z)"},
        {{"--scale", "0"}, "bad --scale '0' (use a whole number from 1 to 16)"},
        {{"--scale", "2x"}, "bad --scale '2x' (use a whole number from 1 to 16)"},
        {{"--scale", "17"}, "bad --scale '17' (use a whole number from 1 to 16)"},
        {{"--time-limit", "-1"}, "bad --time-limit '-1' (use a whole number of seconds)"},
        {{"--time-limit", "1.5"}, "bad --time-limit '1.5' (use a whole number of seconds)"},
        {{"--dir"}, "--dir needs a value"},
        {{"--keys", ""}, "--keys needs a value"},
        {{"--keys", "--headless"}, "--keys needs a value"},
        {{"--headless", "--screenshot"}, "--screenshot needs a value"},
        {{"--import", "a.csv"}, "--import and --out go together"},
        {{"--out", "A.KVD"}, "--import and --out go together"},
        {{"--render", "LPT1.PRN"}, "--render and -o go together"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParsedCommandLine line = parseCommandLine(arguments);
        EXPECT_TRUE(line.isError) << ::testing::PrintToString(arguments);
        // If the parser accepted the arguments, the result would hold options, and std::get would
        // throw and end the test at this case.
        EXPECT_EQ(std::get<std::string>(line.result), message);
    }
}

}  // namespace
}  // namespace kv
