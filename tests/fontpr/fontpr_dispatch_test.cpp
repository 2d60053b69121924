// The program carries out the request in `subCommand` and starts its caller again, named by
// `originCode`.
#include <gtest/gtest.h>

#include "tests/fontpr/fontpr_rig.h"

namespace kv {
namespace {

TEST(FontPrintDispatch, HandsBackToTheProgramTheOriginCodeNames) {
    struct Case {
        int origin;
        const char* caller;
    };
    // Codes 2 and 5 both lead to KVGRAPH, while 1 and 11 lead to different programs.
    for (const Case c :
         {Case{1, "KVDRAW"}, Case{11, "KVDRAWPL"}, Case{2, "KVGRAPH"}, Case{5, "KVGRAPH"}}) {
        test::FontPrintRig rig;
        rig.state->originCode = c.origin;
        rig.run("P", "{Esc}");
        EXPECT_EQ(rig.started, std::vector<std::string>{c.caller}) << c.origin;
        // The program leaves 8 as the origin and an empty request, so the caller it starts does
        // not find its own old values there.
        EXPECT_EQ(rig.state->originCode, 8) << c.origin;
        EXPECT_EQ(rig.state->switchCode, switch_code::kNormal) << c.origin;
        EXPECT_EQ(rig.state->subCommand, "") << c.origin;
    }
}

TEST(FontPrintDispatch, ARequestItDoesNotCarryOutIsReportedBeforeItHandsBack) {
    test::FontPrintRig rig;
    // This check is queued before the {Enter} that run() adds, so it sees the message while the
    // program still waits for a key.
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 36), "[X] is no request of KVFONTPR. Press");
    });
    rig.run("X", "{Enter}");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(FontPrintDispatch, AMissingCallerIsReportedAndTheGraphingProgramStarts) {
    test::FontPrintRig rig;
    // The rig's registry knows all the callers, so a new one is filled without KVDRAW, the program
    // that origin code 1 names. KVGRAPH stays registered because it is the one started instead.
    rig.registry = ProgramRegistry{};
    rig.registry.add(std::string(kFontPrintProgramName), runFontPrintProgram);
    rig.registry.add("KVGRAPH", [&](pc::Machine&, SharedState&, ProgramHost&) {
        rig.started.emplace_back("KVGRAPH");
    });
    rig.state->originCode = 1;
    rig.frontEnd.typeScript("{Esc}");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 30), "KVDRAW program not found. Pres");
    });
    rig.run("P", "{Enter}");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(FontPrintDispatch, ABlockOfNoRunEndsAtOnce) {
    test::FontPrintRig rig;
    // This switch code must end the program before it carries out the request: no caller starts
    // and nothing is printed, although P is set.
    rig.state->switchCode = switch_code::kBare;
    rig.run("P", "");
    EXPECT_TRUE(rig.started.empty());
    EXPECT_EQ(rig.printed(), "");
}

}  // namespace
}  // namespace kv
