#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/common/key_script.h"
#include "frontend/common/script_typist.h"
#include "pc/machine/machine.h"
#include "tests/support/waiting_screen.h"

namespace kv::test {

// The front end of the tests: the product's script typist types the keys and mouse actions a
// test scripts, each at a wait of its own with an empty keyboard, and none to a look for a
// key that breaks in, so a test knows when the program sees each step; the run ends when the script
// is used up.  A check can stand between the steps, made while the program waits.  It takes no
// time: it notes tones and waits instead, and the clock stands where the test sets it.  It also
// notes each distinct text shown on row 1, so a test can tell which prompts a dialogue showed, and,
// when asked, the whole screen of every wait.
class FakeFrontEnd : public pc::FrontEnd {
public:
    using Check = std::function<void(pc::Machine&)>;

    struct Sounded {
        double frequency;
        double ticks;
        friend bool operator==(const Sounded&, const Sounded&) = default;
    };

    void type(std::string_view characters) {
        for (const char c : characters) type(pc::Key::character(static_cast<std::uint8_t>(c)));
    }
    void type(pc::Key key) { step(key); }
    void moveMouse(int x, int y) { step(MouseMove{x, y}); }
    void click(int button) { step(MouseClick{button}); }
    void act(Check check) { script.emplace_back(std::move(check)); }
    // A key script as the headless front end reads it: "AL{Right}{Esc}PHA{Enter}".
    void typeScript(std::string_view text) {
        ParsedKeyScript parsed = parseKeyScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (ScriptEvent& event : parsed.events) step(std::move(event));
    }

    bool usedUp() const { return script.empty(); }

    void idle(pc::Machine& machine) override {
        ++idles;
        notePrompt(machine);
        if (keepsScreens && !machine.keyboard.hasKey()) screens.push_back(waitingScreen(machine));
        if (script.empty()) throw pc::RunEnded{};
        if (auto* typist = std::get_if<ScriptTypist>(&script.front())) {
            typist->takeTurn(machine);
            if (typist->usedUp()) script.pop_front();
        } else if (!machine.keyboard.hasKey()) {
            const Check check = std::move(std::get<Check>(script.front()));
            script.pop_front();
            check(machine);
        }
    }
    void pump(pc::Machine&) override { ++pumps; }
    void tone(double frequency, double ticks) override { tones.push_back({frequency, ticks}); }
    void wait(pc::Machine&, double seconds) override { waits.push_back(seconds); }
    pc::ClockReading now() const override { return clock; }

    // The steps still to come: a typist for each key or mouse action, and the checks.
    std::deque<std::variant<ScriptTypist, Check>> script;
    int idles = 0;
    int pumps = 0;
    std::vector<Sounded> tones;
    std::vector<double> waits;
    std::vector<std::string> prompts;
    pc::ClockReading clock;
    bool keepsScreens = false;
    std::vector<WaitingScreen> screens;

private:
    void step(ScriptEvent event) { script.emplace_back(ScriptTypist({std::move(event)})); }

    void notePrompt(const pc::Machine& machine) {
        std::string row = machine.text.rowText(1);
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty() && (prompts.empty() || prompts.back() != row)) prompts.push_back(row);
    }
};

}  // namespace kv::test
