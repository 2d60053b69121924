// A program's error handler: what it reports, on which row, and what it leaves for the
// program to do around the report.
#include "shared/program/error_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/input/program_input.h"
#include "tests/support/fake_front_end.h"

namespace kv {
namespace {

constexpr int kReportRow = 24;

std::string reportRow(const pc::Machine& machine) {
    std::string row = machine.text.rowText(kReportRow);
    // An all-blank row comes out empty, because npos + 1 wraps to 0.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// Notes what the report row shows each time the program waits for the key.
struct WatchingFrontEnd : test::FakeFrontEnd {
    void idle(pc::Machine& machine) override {
        // Noted before the base class handles the wait, while the message is still on the row. By
        // the time afterReport runs the row is blank again.
        shown.push_back(reportRow(machine));
        FakeFrontEnd::idle(machine);
    }
    std::vector<std::string> shown;
};

// Puts a handler over a fake machine with Enter already typed to answer one report. Its callbacks
// only write their names into `steps`, so a test can compare the order in which they ran.
struct HandlerRig {
    HandlerRig() {
        config.directory = std::filesystem::temp_directory_path();
        frontEnd.type("\r");
        machine.text.writeRow(kReportRow, "the program's own row");
    }

    // The callbacks hold a pointer to this rig, so the handler must not outlive it. The tests use
    // it as a temporary within one statement.
    ErrorHandler handler() {
        ErrorReporting reporting;
        reporting.tag = "[Error] ";
        reporting.row = kReportRow;
        reporting.ownMessage = [](const pc::DosError& error) -> std::optional<std::string> {
            // Without a message of the program's own, the handler builds the text from the tag,
            // the error number and the name given to raise.
            if (error.number() != pc::err::kDiskFull) return std::nullopt;
            return "Disk full. Press <Ent>";
        };
        reporting.beforeReport = [this] { steps.push_back("before"); };
        reporting.afterReport = [this] {
            steps.push_back("after, row '" + reportRow(machine) + "'");
        };
        reporting.restoreScreen = [this] { steps.push_back("restore"); };
        reporting.abandonCommand = [this] { steps.push_back("abandon"); };
        return ErrorHandler(machine, std::move(reporting));
    }

    pc::MachineConfig config;
    WatchingFrontEnd frontEnd;
    // Members are initialised in the order they are declared, so config and frontEnd have to stand
    // above the machine built from them.
    pc::Machine machine{config, frontEnd};
    std::vector<std::string> steps;
};

TEST(ErrorHandlerTest, ACommandsRunTimeErrorIsReportedByNumberAndTheLoopGoesOn) {
    using Sounded = test::FakeFrontEnd::Sounded;
    struct Case {
        int number;
        const char* shown;  // empty: passed unreported
    };
    for (const Case c : {Case{pc::err::kOverflow, "[Error] 6 at line: sum Press <Ent>"},
                         Case{pc::err::kDiskFull, "Disk full. Press <Ent>"},
                         Case{pc::err::kFileNotFound, ""}, Case{pc::err::kFileAlreadyExists, ""}}) {
        // A new rig for each case gives it an unused Enter and empty lists.
        HandlerRig rig;
        bool ran = false;
        rig.handler().runCommand([&] {
            ran = true;
            pc::raise(c.number, "sum");
        });

        EXPECT_TRUE(ran);
        // The two file errors are swallowed whole: no callback, no tone, and the program's own row
        // stays as it was.
        if (*c.shown == '\0') {
            EXPECT_TRUE(rig.steps.empty()) << c.number;
            EXPECT_TRUE(rig.frontEnd.tones.empty()) << c.number;
            EXPECT_EQ(reportRow(rig.machine), "the program's own row") << c.number;
            continue;
        }
        EXPECT_EQ(rig.frontEnd.shown, std::vector<std::string>{c.shown}) << c.number;
        // The row is already blank when afterReport runs, and the screen is restored last.
        EXPECT_EQ(rig.steps, (std::vector<std::string>{"before", "after, row ''", "restore"}))
            << c.number;
        EXPECT_EQ(rig.frontEnd.tones, (std::vector<Sounded>{{4000, 0.1}, {1000, 0.2}})) << c.number;
    }
}

TEST(ErrorHandlerTest, AnAbandonedCommandIsTidiedUpWithoutAReport) {
    HandlerRig rig;
    // Giving up a command is not an error to show, so abandonCommand runs alone, without a tone or
    // a wait for a key.
    rig.handler().runCommand([] { throw CommandAbandoned{}; });
    EXPECT_EQ(rig.steps, std::vector<std::string>{"abandon"});
    EXPECT_TRUE(rig.frontEnd.tones.empty());
    EXPECT_EQ(rig.frontEnd.idles, 0);
}

TEST(ErrorHandlerTest, ACommandWithoutAnErrorLeavesTheScreenToTheProgram) {
    HandlerRig rig;
    // The callbacks belong to reports and abandoned commands; after a normal return none of them
    // may run, not even restoreScreen.
    rig.handler().runCommand([] {});
    EXPECT_TRUE(rig.steps.empty());
    EXPECT_EQ(rig.frontEnd.idles, 0);
}

}  // namespace
}  // namespace kv
