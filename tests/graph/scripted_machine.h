#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/machine/machine.h"
#include "shared/program/display_description.h"
#include "shared/shared_state.h"
#include "tests/support/temp_folder.h"

namespace kv::test {

// A front end for tests that plays a script as a person would: each time the program waits
// with an empty keyboard it types the next key or carries out the next action (a mouse move
// or click).  When the script is used up the run ends.  It also notes every tone and every
// distinct text shown on row 1, so a test can tell which prompts a dialogue showed.
class ScriptedFrontEnd : public pc::FrontEnd {
public:
    using Action = std::function<void(pc::Machine&)>;

    void type(std::string_view characters) {
        for (const char c : characters) press(pc::Key::character(static_cast<std::uint8_t>(c)));
    }
    void press(pc::Key key) { script_.emplace_back(key); }
    void act(Action action) { script_.emplace_back(std::move(action)); }
    void moveMouse(int x, int y) {
        act([x, y](pc::Machine& m) { m.mouse.moveTo(x, y); });
    }
    void click(int button) {
        act([button](pc::Machine& m) {
            m.mouse.pressButton(button);
            m.mouse.releaseButton(button);
        });
    }

    void idle(pc::Machine& machine) override {
        notePrompt(machine);
        if (machine.keyboard.hasKey()) return;
        if (script_.empty()) throw pc::RunEnded{};
        const Step step = std::move(script_.front());
        script_.pop_front();
        if (const auto* key = std::get_if<pc::Key>(&step)) {
            machine.keyboard.push(*key);
        } else {
            std::get<Action>(step)(machine);
        }
    }
    void tone(double frequency, double ticks) override { tones.push_back({frequency, ticks}); }
    void wait(pc::Machine&, double) override {}
    pc::ClockReading now() const override { return {}; }

    struct Sounded {
        double frequency;
        double ticks;
        friend bool operator==(const Sounded&, const Sounded&) = default;
    };
    std::vector<Sounded> tones;
    std::vector<std::string> prompts;

private:
    using Step = std::variant<pc::Key, Action>;

    void notePrompt(pc::Machine& machine) {
        std::string row = machine.text.rowText(1);
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty() && (prompts.empty() || prompts.back() != row)) prompts.push_back(row);
    }

    std::deque<Step> script_;
};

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
    ScriptedFrontEnd frontEnd;
    pc::Machine machine;
    std::unique_ptr<SharedState> state;
};

}  // namespace kv::test
