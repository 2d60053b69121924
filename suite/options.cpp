/*
 * Turns the argument list into an Options value, a text to print, or an error message.
 * parseCommandLine walks the arguments once from left to right: flags are set on the spot, while
 * options named in kValueOptions take the next argument and pass it to setValue, which checks and
 * stores it. The first mistake ends the parsing. A repeated option overwrites its earlier value,
 * --drive only for the same letter. A new option with a value needs an entry in kValueOptions, a
 * branch in setValue and a line in kHelp.
 */
#include "suite/options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace kv {

namespace {

// Printed exactly as it stands. The defaults named here, such as ega and 600 seconds, are plain
// words: the values come from the initialisers in Options and have to be changed in both places.
constexpr std::string_view kHelp =
    "Usage: kelvantor [options]\n"
    "  --screen ega|cga|cga320|cga640\n"
    "                               display adapter and mode (default ega: 640x350, 16\n"
    "                               colours); cga keeps the stored CGA mode (640x200 when\n"
    "                               none is stored), cga320 and cga640 set it\n"
    "  --mono                       monochrome display, kept for later runs\n"
    "  --dir DIR                    the suite's current directory (settings file, data,\n"
    "                               pictures); default .\n"
    "  --drive X=DIR                map drive letter X to a folder (repeatable); unmapped\n"
    "                               drives are DIR\n"
    "  --start graph|draw           first program (default graph)\n"
    "  --macro NAME                 run macro NAME.KVM at start\n"
    "  --printer FILE               where the LPT1: byte stream goes (default DIR/LPT1.PRN,\n"
    "                               appended)\n"
    "  --plotter FILE               charts go to the plotter too: plot file FILE, a name in\n"
    "                               DIR or on a mapped drive (X:NAME)\n"
    "  --headless                   no window, virtual clock\n"
    "  --keys FILE                  key script to type (headless: the only input)\n"
    "  --screenshot FILE.png        write the screen as PNG when the run ends\n"
    "  --text FILE                  write the 25 text rows read back from the screen when the\n"
    "                               run ends\n"
    "  --tones FILE                 append every tone as \"FREQ TICKS\" lines\n"
    "  --scale N                    window: start at N times the screen's size, at most what\n"
    "                               the display holds\n"
    "  --time-limit SECONDS         headless: end the run after SECONDS real seconds with\n"
    "                               status 3 (default 600)\n"
    "  --import FILE --out NAME.KVD  no window: import FILE (.csv, .slk, .dbf or .prn, by its\n"
    "                               extension) and write it as the data file NAME.KVD; exit\n"
    "                               status 1 with the message on failure\n"
    "  --render FILE -o OUT.png     no window: draw a printer stream (Epson, LaserJet), an\n"
    "                               HP-GL plot (also -o OUT.svg), a picture (.KVP, .GEM,\n"
    "                               .GE?), a block (.KVB) or a font (.KVF) as a picture;\n"
    "                               --render DIR -o OUTDIR draws every such file of DIR;\n"
    "                               exit status 1 when a file is damaged\n"
    "  --help, --version\n";

constexpr int kMaxScale = 16;
// Below 2,147,483,647, the largest 32-bit int, so an accepted limit fits the int in Options.
constexpr int kMaxTimeLimit = 1'000'000'000;

// Sets isError, since the message alone could not be told from a help text: both are strings.
ParsedCommandLine failure(std::string message) { return {std::move(message), true}; }

// Names match exactly and in lower case only; "EGA" gives nothing, and setValue turns that into a
// message.
std::optional<pc::ScreenMode> screenNamed(std::string_view name) {
    if (name == "ega") return pc::ScreenMode::kEga640;
    // Until the stored settings are read, which give the mode.
    if (name == "cga") return pc::ScreenMode::kCga640;
    if (name == "cga320") return pc::ScreenMode::kCga320;
    if (name == "cga640") return pc::ScreenMode::kCga640;
    return std::nullopt;
}

// "X=DIR" with a drive letter A-Z in either case.
bool addDrive(Options& options, std::string_view value) {
    // The shortest value that passes has three characters, such as "C=D"; "C=" names no folder and
    // is refused.
    if (value.size() < 3 || value[1] != '=') return false;
    char letter = value[0];
    // Both cases end in one key: 'c' - 'a' is 2, and 2 + 'A' is 'C', so c=DIR and C=DIR mean the
    // same drive.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return false;
    // Assigning through [] lets a later folder for the same letter replace the earlier one.
    options.drives[letter] = std::filesystem::path(std::string(value.substr(2)));
    return true;
}

// A whole number from `low` to `high`, nothing else.
std::optional<int> wholeNumberOf(std::string_view value, int low, int high) {
    int number = 0;
    // from_chars takes no leading blank or plus sign and reports a number too large for int as an
    // error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number has to reach the end of the text: "4x" reads as 4 but stops at the x and is
    // refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (number < low || number > high) return std::nullopt;
    return number;
}

// The options that take a value, the next argument.
constexpr std::string_view kValueOptions[] = {
    "--screen",     "--dir",    "--drive",      "--start",  "--macro", "--printer",
    "--plotter",    "--keys",   "--screenshot", "--text",   "--tones", "--scale",
    "--time-limit", "--import", "--out",        "--render", "-o"};

bool takesValue(std::string_view option) {
    return std::find(std::begin(kValueOptions), std::end(kValueOptions), option) !=
           std::end(kValueOptions);
}

// Sets an option that takes a value; returns a message when the value is wrong.
std::optional<std::string> setValue(Options& options, std::string_view option,
                                    const std::string& value) {
    if (option == "--screen") {
        const std::optional<pc::ScreenMode> mode = screenNamed(value);
        if (!mode) return "unknown --screen '" + value + "' (use ega, cga, cga320 or cga640)";
        options.screen = *mode;
        // Assigned on both outcomes, so in "--screen cga --screen ega" the second option clears
        // the flag again.
        options.storedResolution = value == "cga";
    } else if (option == "--drive") {
        if (!addDrive(options, value)) {
            return "bad --drive '" + value + "' (use X=DIR, X a letter A-Z)";
        }
    } else if (option == "--start") {
        if (value != "graph" && value != "draw") {
            return "unknown --start '" + value + "' (use graph or draw)";
        }
        options.start = value;
    } else if (option == "--scale") {
        const std::optional<int> scale = wholeNumberOf(value, 1, kMaxScale);
        if (!scale) {
            return "bad --scale '" + value + "' (use a whole number from 1 to " +
                   std::to_string(kMaxScale) + ")";
        }
        options.scale = *scale;
    } else if (option == "--time-limit") {
        // 0 is accepted; a negative number falls outside the range and gets the same message as a
        // word.
        const std::optional<int> seconds = wholeNumberOf(value, 0, kMaxTimeLimit);
        if (!seconds) return "bad --time-limit '" + value + "' (use a whole number of seconds)";
        options.timeLimit = *seconds;
    } else if (option == "--dir") {
        options.directory = value;
    } else if (option == "--macro") {
        options.macro = value;
    } else if (option == "--printer") {
        options.printer = value;
    } else if (option == "--plotter") {
        if (value.empty()) return "bad --plotter '' (give the plot file's name)";
        options.plotter = value;
    } else if (option == "--keys") {
        options.keys = value;
    } else if (option == "--screenshot") {
        options.screenshot = value;
    } else if (option == "--text") {
        options.text = value;
    } else if (option == "--tones") {
        options.tones = value;
    } else if (option == "--import") {
        options.importSource = value;
    } else if (option == "--out") {
        options.importOut = value;
    } else if (option == "--render") {
        options.renderSource = value;
    } else if (option == "-o") {
        options.renderOut = value;
    }
    // Also reached by an option without a branch above, whose value would then vanish without a
    // message; each name in kValueOptions needs its branch.
    return std::nullopt;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Returns at once, so what follows is not looked at: "--help --bogus" prints the help,
        // while "--bogus --help" fails at the first argument.
        if (argument == "--help") return {std::string(kHelp)};
        if (argument == "--version") return {std::string("kelvantor " KV_VERSION "\n")};
        if (argument == "--mono") {
            options.mono = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (takesValue(argument)) {
            // An option right after is a forgotten value, not a file named "--headless".
            if (i + 1 == arguments.size() || arguments[i + 1].empty() ||
                arguments[i + 1].starts_with("--")) {
                return failure(argument + " needs a value");
            }
            // ++i uses up the value, so the loop does not meet it again as an argument. A value
            // with a single dash gets this far: "--scale -3" is refused by the range from 1 to 16.
            if (auto message = setValue(options, argument, arguments[++i])) {
                return failure(*message);
            }
        } else if (argument.starts_with("-")) {
            // Has to come after takesValue, as -o starts with a dash too.
            return failure("unknown option '" + argument + "'");
        } else {
            return failure("unexpected argument '" + argument + "'");
        }
    }
    // An import is half a request without the file it writes, and the other way round.
    if (options.importSource.empty() != options.importOut.empty()) {
        return failure("--import and --out go together");
    }
    // Tested after the loop because the two options may come in either order.
    if (options.renderSource.empty() != options.renderOut.empty()) {
        return failure("--render and -o go together");
    }
    return {options};
}

}  // namespace kv
