#pragma once

#include <string>
#include <vector>

#include "draw/draw_program.h"
#include "pc/files/text_files.h"
#include "shared/program/program_host.h"
#include "suite/prompt_tables.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// The drawing program on a scripted machine, started by the suite (as after a switch, so no
// settings file is read and no panel shown), with the shipped fill patterns in its folder.
struct DrawRig {
    explicit DrawRig(pc::ScreenMode mode = pc::ScreenMode::kEga640) : scripted(mode) {
        fillPromptTables(*scripted.state);
        scripted.state->switchCode = switch_code::kNormal;
        for (const char* name : {"KVPATERN.KVX", "KVPATERN.KVE"})
            scripted.folder.write(name, pc::readFileBytes(std::string(KV_ASSETS) + "/" + name));
    }

    // Runs the program over what the script typed; true when it ended by itself (quit).
    bool run() {
        try {
            runDrawProgram(scripted.machine, *scripted.state, host);
            return true;
        } catch (const pc::RunEnded&) {
            return false;
        }
    }

    FakeFrontEnd& keys() { return scripted.frontEnd; }
    pc::Display& display() { return scripted.machine.display; }
    SharedState& state() { return *scripted.state; }
    std::string row(int row) const { return scripted.row(row); }
    bool sounded(double frequency) const {
        for (const auto& tone : scripted.frontEnd.tones)
            if (tone.frequency == frequency) return true;
        return false;
    }

    ScriptedMachine scripted;
    ProgramRegistry registry;
    ProgramHost host{registry};
};

}  // namespace kv::test
