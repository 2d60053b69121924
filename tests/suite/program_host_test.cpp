/*
 * Tests how programs registered under a name are found, run and left for one another. A program is
 * a callable that gets the machine, the shared state and the host; calling chain on the host
 * leaves it and runs the named program with the same machine and state. The small programs here
 * note their turns in a list, which the tests compare after run has returned.
 */
#include "shared/program/program_host.h"

#include <gtest/gtest.h>

#include "frontend/headless/headless_front_end.h"
#include "pc/core/dos_error.h"
#include "shared/shared_state.h"

namespace kv {
namespace {

class ProgramHostTest : public ::testing::Test {
protected:
    // The machine is built from the front end and the host from the registry, so the order of
    // these members matters.
    HeadlessFrontEnd frontEnd{{}};
    pc::Machine machine{pc::MachineConfig{}, frontEnd};
    SharedState state;
    ProgramRegistry registry;
    ProgramHost host{registry};
    std::vector<std::string> ran;
};

TEST_F(ProgramHostTest, ASwitchKeepsTheScreenAndTheSharedState) {
    registry.add("KVFIRST", [&](pc::Machine& m, SharedState&, ProgramHost& h) {
        ran.push_back(h.running());
        m.display.setPixel(5, 6, 12);
        // The lookup ignores the folder, the case and the suffix, so this reaches "KVSECOND", and
        // running then gives the registered name.
        h.chain("c:\\kv\\kvsecond.exe");
    });
    registry.add("KVSECOND", [&](pc::Machine& m, SharedState& s, ProgramHost& h) {
        ran.push_back(h.running());
        EXPECT_EQ(m.display.pixel(5, 6), 12);
        EXPECT_EQ(&s, &state);
        EXPECT_EQ(&m, &machine);
    });
    host.run("KVFIRST", machine, state);
    EXPECT_EQ(ran, (std::vector<std::string>{"KVFIRST", "KVSECOND"}));
}

TEST_F(ProgramHostTest, AMissingProgramFailsInsideTheCallerWithError53) {
    registry.add("KVFIRST", [&](pc::Machine&, SharedState&, ProgramHost& h) {
        try {
            // The lookup fails before the caller is left, so the error arrives here as an ordinary
            // exception and the program can go on.
            h.chain("KVPLOT");
        } catch (const pc::DosError& error) {
            EXPECT_EQ(error.number(), 53);
            EXPECT_EQ(error.place(), "chain");
            ran.push_back("handled");
        }
        // The caller's handler carries on and may switch after all.
        h.chain("KVSECOND");
    });
    registry.add("KVSECOND",
                 [&](pc::Machine&, SharedState&, ProgramHost&) { ran.push_back("second"); });
    host.run("KVFIRST", machine, state);
    EXPECT_EQ(ran, (std::vector<std::string>{"handled", "second"}));
}

TEST_F(ProgramHostTest, ASwitchIsNotAnErrorThatHandlersCatch) {
    registry.add("A", [&](pc::Machine&, SharedState&, ProgramHost& h) {
        try {
            // A program may wrap its chain in error handlers, so the switch must pass by those for
            // std::exception too; otherwise it would be swallowed and "B" would not run.
            h.chain("B");
        } catch (const pc::DosError&) {
            ADD_FAILURE() << "the switch reached the error handler";
        } catch (const std::exception&) {
            ADD_FAILURE() << "the switch looks like an error";
        }
    });
    registry.add("B", [&](pc::Machine&, SharedState&, ProgramHost&) { ran.push_back("B"); });
    host.run("A", machine, state);
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
}

TEST_F(ProgramHostTest, RunningAMissingFirstProgramRaisesError53) {
    try {
        host.run("KVGRAPH", machine, state);
        FAIL() << "ran a program that is not there";
    } catch (const pc::DosError& error) {
        EXPECT_EQ(error.number(), 53);
    }
}

TEST(ProgramRegistry, FindsNamesIgnoringCaseFolderAndExeSuffix) {
    ProgramRegistry registry;
    registry.add("KVDRAW", [](pc::Machine&, SharedState&, ProgramHost&) {});
    // Added in lower case with a suffix and found below as "KVGRAPH", so the form used when adding
    // does not matter either.
    registry.add("kvgraph.exe", [](pc::Machine&, SharedState&, ProgramHost&) {});
    for (const char* name : {"KVDRAW", "kvdraw", "KvDraw.EXE", "kvdraw.exe", "C:KVDRAW",
                             "C:\\KV\\KVDRAW.EXE", "bin/kvdraw", "KVGRAPH"}) {
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
    // Only the ".exe" suffix is ignored, and the rest must match in full: one letter more or less
    // finds nothing.
    for (const char* name : {"KVDRAWPL", "KVDRA", "KVDRAW.COM", "KVDRAW.EXE\\", "", "KVPLOT"}) {
        EXPECT_EQ(registry.find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace kv
