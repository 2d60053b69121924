/*
 * Checks how runSuite turns the end of a run into a status, an error line and output files, using
 * a tiny program registered as KVTEST. A test sets options and the registry before it calls run(),
 * which parses the key script and builds a new front end, host and state around them. Messages
 * collect in the errors stream, and the files land in the scratch folder, where they are read
 * back. The last test checks machineConfigOf alone, without a run.
 */
#include "suite/run.h"

#include <sstream>

#include <gtest/gtest.h>

#include "frontend/headless/headless_front_end.h"
#include "pc/core/dos_error.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"
#include "tests/frontend/headless/png_read_back.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

// Runs small test programs the way the suite runs its own: from a registry, through the
// program host, shown by the headless front end.
class RunSuite : public pc::ScratchFolder {
protected:
    RunSuite() { options.directory = root(); }

    RunStatus run(std::string_view keys) {
        HeadlessFrontEnd headless(parseKeyScript(keys).events);
        ProgramHost host(registry);
        SharedState state;
        // The host looks KVTEST up only when runSuite calls this, so a missing program fails
        // inside the run and comes back as a status.
        return runSuite(
            options, headless, [&](pc::Machine& m) { host.run("KVTEST", m, state); }, errors);
    }

    Options options;
    ProgramRegistry registry;
    std::ostringstream errors;
};

TEST_F(RunSuite, WritesTheFinalScreenAndTextRowsWhenTheProgramEnds) {
    options.screen = pc::ScreenMode::kCga320;
    options.screenshot = root() / "end.png";
    options.text = root() / "end.txt";
    registry.add("KVTEST", [](pc::Machine& m, SharedState&, ProgramHost&) {
        m.text.print("READY");
        // The last pixel of the 320 by 200 screen, so the far corner must reach the PNG.
        m.display.setPixel(319, 199, 2);
    });

    EXPECT_EQ(run(""), RunStatus::kEnded);
    EXPECT_EQ(errors.str(), "");
    const ReadBack back = readPng(options.screenshot);
    EXPECT_EQ(back.width, 320);
    EXPECT_EQ(back.height, 200);
    EXPECT_EQ(back.at(319, 199), 2);
    EXPECT_TRUE(contentOf(options.text).starts_with("READY\n\n"));
}

TEST_F(RunSuite, AScriptUsedUpEndsTheRunNormallyWithTheScreenAsItWas) {
    options.text = root() / "end.txt";
    registry.add("KVTEST", [](pc::Machine& m, SharedState&, ProgramHost&) {
        for (;;) {
            const std::string line = m.readLine();
            m.text.locate(1, 1);
            m.text.print("Got " + line);
        }
    });
    // Enter ends the first line, "Got abc" fills columns 1 to 7, and the unfinished "de" is echoed
    // from column 8 when the keys run out.
    EXPECT_EQ(run("abc{Enter}de"), RunStatus::kEnded);
    EXPECT_TRUE(contentOf(options.text).starts_with("Got abcde\n")) << contentOf(options.text);
}

TEST_F(RunSuite, AppendsEveryToneToTheToneLog) {
    options.tones = put("tones.txt", "440 1\n");
    registry.add("KVTEST", [](pc::Machine& m, SharedState&, ProgramHost&) {
        m.tone(3000, 0.1);
        // Takes the script's only key; with an empty script the run would end here, before the
        // later tones.
        m.readKey();
        m.tone(5000, 18.2);
        // A stream's default format would give 1e+06, but the log must hold the plain digits.
        m.tone(1000000, 0.05);
    });
    EXPECT_EQ(run("x"), RunStatus::kEnded);
    EXPECT_EQ(contentOf(options.tones), "440 1\n3000 0.1\n5000 18.2\n1000000 0.05\n");
}

TEST_F(RunSuite, AnErrorNoHandlerCaughtIsAFaultAndTheOutputsAreStillWritten) {
    options.text = root() / "end.txt";
    registry.add("KVTEST", [](pc::Machine& m, SharedState&, ProgramHost&) {
        m.text.print("Before");
        // The number and the place given here make up the error line.
        pc::raise(pc::err::kDiskFull, "save");
    });
    EXPECT_EQ(run(""), RunStatus::kFault);
    EXPECT_EQ(errors.str(), "kelvantor: run-time error 61 at save\n");
    EXPECT_TRUE(contentOf(options.text).starts_with("Before\n"));
}

TEST_F(RunSuite, AMissingFirstProgramIsAFault) {
    EXPECT_EQ(run(""), RunStatus::kFault);
    EXPECT_EQ(errors.str(), "kelvantor: run-time error 53 at run\n");
}

TEST_F(RunSuite, AnOutputThatCannotBeWrittenIsAFault) {
    // The program returns at once and this folder does not exist, so the fault comes from writing
    // the screenshot.
    options.screenshot = root() / "gone" / "end.png";
    registry.add("KVTEST", [](pc::Machine&, SharedState&, ProgramHost&) {});
    EXPECT_EQ(run(""), RunStatus::kFault);
    EXPECT_TRUE(errors.str().starts_with("kelvantor: " + options.screenshot.string()))
        << errors.str();
}

TEST(MachineConfigOf, TakesTheScreenFoldersAndPrinterFromTheOptions) {
    Options options;
    options.screen = pc::ScreenMode::kCga640;
    options.directory = "data";
    options.drives['B'] = "floppy";
    options.printer = "out.prn";
    const pc::MachineConfig config = machineConfigOf(options);
    EXPECT_EQ(config.mode, pc::ScreenMode::kCga640);
    EXPECT_EQ(config.directory, "data");
    EXPECT_EQ(config.drives, options.drives);
    EXPECT_EQ(config.printerSink, "out.prn");
}

}  // namespace
}  // namespace kv
