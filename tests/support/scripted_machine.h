#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "pc/machine/machine.h"
#include "shared/program/display_description.h"
#include "shared/shared_state.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

// A machine driven by a script, in a folder of its own, with a block describing its screen.
struct ScriptedMachine {
    explicit ScriptedMachine(pc::ScreenMode mode = pc::ScreenMode::kEga640)
        : machine(config(mode, folder.path()), frontEnd), state(std::make_unique<SharedState>()) {
        describeDisplay(*state, mode, false);
    }

    static pc::MachineConfig config(pc::ScreenMode mode, const std::filesystem::path& directory) {
        pc::MachineConfig c;
        c.mode = mode;
        c.directory = directory;
        return c;
    }

    // Row `row` as shown, trailing blanks dropped.
    std::string row(int row) const {
        std::string text = machine.text.rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    TempFolder folder;
    FakeFrontEnd frontEnd;
    pc::Machine machine;
    std::unique_ptr<SharedState> state;
};

}  // namespace kv::test
