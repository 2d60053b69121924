#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pc/display/display.h"

namespace kv {

// The command line of `kelvantor`.
struct Options {
    // The adapter is the machine's; the CGA resolution and monochrome are the user's settings,
    // kept in the settings file: an option given sets them, one not given leaves them.
    pc::ScreenMode screen = pc::ScreenMode::kEga640;
    bool storedResolution = false;  // --screen cga: the CGA mode the settings file keeps
    bool mono = false;              // --mono given
    std::filesystem::path directory = ".";
    std::map<char, std::filesystem::path> drives;
    std::string start = "graph";    // "graph" or "draw"
    std::string macro;              // NAME of NAME.KVM, empty for none
    std::filesystem::path printer;  // empty: directory / "LPT1.PRN"
    std::string plotter;            // --plotter: plotter output on into this plot file
    bool headless = false;
    std::filesystem::path keys;
    std::filesystem::path screenshot;
    std::filesystem::path text;
    std::filesystem::path tones;
    int scale = 0;        // window only: starting integer scale, 0 = fit the desktop
    int timeLimit = 600;  // headless only: real seconds after which the run is ended
    // --import FILE --out NAME.KVD: the suite does not run; the file is imported instead.
    std::filesystem::path importSource;
    std::filesystem::path importOut;
    // --render FILE|DIR -o OUT: the suite does not run; the file (or every file of the folder)
    // is drawn as a picture instead.
    std::filesystem::path renderSource;
    std::filesystem::path renderOut;
};

// What parsing the command line gave: options to run with, a text to print and exit 0
// (--help, --version), or an error message (exit non-zero).
struct ParsedCommandLine {
    std::variant<Options, std::string> result;
    bool isError = false;
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kv
