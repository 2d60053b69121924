#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "graph/command_loop.h"
#include "graph/graph_program.h"
#include "graph/graph_session.h"
#include "graph/status_line.h"
#include "suite/prompt_tables.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// The bytes of a fixture file of the graph tests' folder.
inline std::string fixture(std::string_view name) {
    std::ifstream file(std::filesystem::path(KV_FIXTURES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The graphing program on a scripted machine, with a program host whose registry a test
// fills with the programs it wants to be startable.
struct GraphRig : ScriptedMachine {
    explicit GraphRig(pc::ScreenMode mode = pc::ScreenMode::kEga640) : ScriptedMachine(mode) {
        fillPromptTables(*state);
    }

    // Runs the graphing program until it ends (true) or waits with the script used up (false).
    bool run() {
        try {
            runGraphProgram(machine, *state, host);
            return true;
        } catch (const pc::RunEnded&) {
            return false;
        }
    }

    ProgramRegistry registry;
    ProgramHost host{registry};
};

// A block as the graphing program finds it when another program hands back to it: every
// setting in the form the graphing program writes it, and a Y memory with data.
inline void returningBlock(SharedState& s) {
    s.switchCode = switch_code::kNormal;
    s.originCode = origin_code::kFromDraw;
    auto& texts = s.settingTexts;
    texts[text_setting::kXTitleColumn] = "30";
    texts[text_setting::kXTitleRow] = "23";
    const char* frame[] = {"285", "631", "33", "79", "300"};
    for (int i = 0; i < 5; ++i) texts[text_setting::kFrameBottomPixel + i] = frame[i];
    for (int i = 0; i < 3; ++i) texts[text_setting::kFrameFurtherFirst + i] = std::to_string(i + 1);
    texts[text_setting::kDataTypeLetter] = "M";
    texts[text_setting::kHeading] = "Sales";
    auto& numbers = s.settingNumbers;
    numbers[number_setting::kXLabelPosition] = 1;
    numbers[number_setting::kYLabelsShown] = 1;
    numbers[number_setting::kXMemory] = 1;
    numbers[number_setting::kZMemory] = 2;
    numbers[number_setting::kLeftFrameColumn] = 4;
    numbers[number_setting::kGridType] = 2;
    s.dataType = 12;
    DataMemory& y = s.bank.memories[0];
    y.title = "Turnover";
    y.units = "pounds";
    y.count = 3;
    y.values[1] = 1.5F;
    y.monthOrLowX = 1;
    y.yearOrXStep = 90;
    y.dataType = 12;
    s.pointCount = 3;
    s.firstPeriod = 1;
    s.firstYear = 90;
}

// The graphing program started from a returning block and driven through its command loop, so
// a test can reach into the session: its working state, its input.  A test adjusts the
// block, calls start(), scripts the keys and runs the loop until the script is used up.
struct StartedGraph : GraphRig {
    explicit StartedGraph(pc::ScreenMode mode = pc::ScreenMode::kEga640) : GraphRig(mode) {
        returningBlock(*state);
    }

    void start() {
        EXPECT_TRUE(startGraph(graph));
        tonesAtStart = frontEnd.tones.size();
    }

    // True when the loop ended (the user quit), false when it waited with the script used up.
    bool runLoop() {
        try {
            runCommandLoop(graph);
            return true;
        } catch (const pc::RunEnded&) {
            return false;
        }
    }

    // The tones sounded since the start.
    std::vector<FakeFrontEnd::Sounded> tonesSinceStart() const {
        return {frontEnd.tones.begin() + static_cast<std::ptrdiff_t>(tonesAtStart),
                frontEnd.tones.end()};
    }

    GraphSession graph{machine, *state, host};
    std::size_t tonesAtStart = 0;
};

// The status line as row 25 shows it, trailing blanks dropped.
inline std::string statusLineOf(const GraphSession& graph) {
    std::string line = statusLineText(graph);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The main prompt as the screen shows it.  The highlight stands on "A" (column 3) and
// inverts its cell, so the text read back from the screen is compared from column 4 on.
inline bool showsMainPrompt(std::string_view row) {
    constexpr std::string_view kMainPrompt = "* Alter Draw File Graph Mem Print Stats";
    return row.size() == kMainPrompt.size() && row.substr(0, 2) == kMainPrompt.substr(0, 2) &&
           row.substr(3) == kMainPrompt.substr(3);
}

}  // namespace kv::test
