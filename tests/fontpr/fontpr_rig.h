#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fontpr/fontpr_program.h"
#include "pc/machine/machine.h"
#include "shared/program/display_description.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

// The font and print program on a scripted machine in a folder of its own, with the font
// files the build made as the suite's shipped files and the printer writing to LPT1.PRN
// there.  The programs it hands back to only note that they were started.
struct FontPrintRig {
    // `printer` names the printer file inside the folder.
    explicit FontPrintRig(pc::ScreenMode mode = pc::ScreenMode::kEga640,
                          const std::string& printer = "LPT1.PRN")
        : machine(config(mode, folder, printer), frontEnd), state(std::make_unique<SharedState>()) {
        describeDisplay(*state, mode, false);
        state->switchCode = switch_code::kNormal;
        state->originCode = origin_code::kFromGraph;
        state->maxColour = static_cast<Single>(machine.display.geometry().maxColour);
        registry.add(std::string(kFontPrintProgramName), runFontPrintProgram);
        for (const char* caller : {"KVGRAPH", "KVDRAW", "KVDRAWPL"}) {
            registry.add(caller, [this, caller](pc::Machine&, SharedState&, ProgramHost&) {
                started.emplace_back(caller);
            });
        }
    }

    static pc::MachineConfig config(pc::ScreenMode mode, const TempFolder& folder,
                                    const std::string& printer) {
        pc::MachineConfig c;
        c.mode = mode;
        c.directory = folder.path();
        c.printerSink = folder / printer;
        c.shippedFolder = std::string(KV_BINARY_DIR) + "/assets";
        return c;
    }

    // Runs the program with `request` and the key script until it hands back or the script
    // is used up while it waits.
    void run(const std::string& request, std::string_view keys) {
        state->subCommand = request;
        frontEnd.typeScript(keys);
        ProgramHost host(registry);
        try {
            host.run(kFontPrintProgramName, machine, *state);
        } catch (const pc::RunEnded&) {
        }
    }

    std::string printed() const { return folder.read("LPT1.PRN"); }
    bool sounded(double frequency) const {
        for (const auto& tone : frontEnd.tones) {
            if (tone.frequency == frequency) return true;
        }
        return false;
    }

    TempFolder folder;
    FakeFrontEnd frontEnd;
    pc::Machine machine;
    std::unique_ptr<SharedState> state;
    ProgramRegistry registry;
    std::vector<std::string> started;
};

}  // namespace kv::test
