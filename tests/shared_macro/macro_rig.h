#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/macro/macro.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/scripted_input.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// A machine in a folder of its own and a block, with the user's answers given in advance:
// one-key answers, typed lines and macro file names, each in the order asked.  The program
// input reads them, as the command loop does, so that playing and recording act on them.
// Answers that run out are Esc (keys and names) or empty (lines).
class MacroRig {
public:
    static constexpr const char* kEsc = "\x1b";

    MacroRig() : machine(config(folder.path()), frontEnd), state(std::make_unique<SharedState>()) {}

    SharedState& s() { return *state; }

    void userKeys(const std::vector<std::string>& answers) { input.keys(answers); }
    void userLines(const std::vector<std::string>& answers) { input.lines(answers); }
    void userNames(const std::vector<std::string>& answers) { input.names(answers); }

    // A macro playing `text` from its beginning, started at information level `level`.
    void play(std::string text, Single level = 1) {
        s().macroText = std::move(text);
        s().macroPosition = 0;
        s().macroPlaying = 1;
        s().settingNumbers[number_setting::kSavedInfoLevel] = level;
        s().infoLevel = 2;
    }

    // One pass of the main prompt: the key read there and, for a macro key, its command.
    // Nothing when the command was abandoned.
    std::optional<std::string> mainPrompt() {
        return abandonedAsNothing([this] {
            const std::string key = input.key();
            if (key.size() == 1) {
                const Noting noting(*this);
                runMacroKey(input, key.front(), [this] { ++graphResets; });
            }
            return key;
        });
    }
    void mainPrompts(int count) {
        for (int i = 0; i < count; ++i) mainPrompt();
    }

    // The program's read key and read line.  An abandoned answer is nothing.
    std::optional<std::string> readKey() {
        return abandonedAsNothing([this] { return input.key(); });
    }
    std::optional<std::string> readLine() {
        return abandonedAsNothing([this] { return input.line(); });
    }

    // File M, or the macro of the start-up when `name` is given.
    void runMacroCommand(std::optional<std::string> name = std::nullopt) {
        abandonedAsNothing([&] {
            const Noting noting(*this);
            runMacro(input, name);
            return std::string();
        });
    }

    // Row `row` as shown, trailing blanks dropped.
    std::string row(int row) const {
        std::string text = machine.text.rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    bool usedUp() const { return input.usedUp(); }

    bool tonesInclude(double frequency) const {
        for (const auto& tone : frontEnd.tones) {
            if (tone.frequency == frequency) return true;
        }
        return false;
    }

    TempFolder folder;
    test::FakeFrontEnd frontEnd;
    pc::Machine machine;
    std::unique_ptr<SharedState> state;
    std::vector<std::string> prompts;
    std::vector<std::string> statusTexts;
    std::vector<std::string> notFound;
    int screenRestores = 0;
    int graphResets = 0;

private:
    // While a command of the library runs, the questions it asks are noted in `prompts`.
    struct Noting {
        explicit Noting(MacroRig& rig) : rig_(rig) { rig_.noting_ = true; }
        ~Noting() { rig_.noting_ = false; }
        Noting(const Noting&) = delete;
        Noting& operator=(const Noting&) = delete;
        MacroRig& rig_;
    };

    // The scripted user, who also notes the questions of the library's commands.
    class RigInput : public ScriptedInput {
    public:
        RigInput(MacroRig& rig, InputScreen screen)
            : ScriptedInput(rig.machine, rig.s(), std::move(screen)), rig_(rig) {}

    protected:
        std::string userKey(const MenuQuestion& question) override {
            if (rig_.noting_) rig_.prompts.push_back(question.line1);
            return ScriptedInput::userKey(question);
        }

    private:
        MacroRig& rig_;
    };

    InputScreen screen() {
        InputScreen screen;
        screen.showPrompt = [this](std::string_view text) { prompts.emplace_back(text); };
        screen.showStatus = [this](std::string_view text) { statusTexts.emplace_back(text); };
        screen.restoreScreen = [this] { ++screenRestores; };
        screen.reportNotFound = [this](std::string_view file) { notFound.emplace_back(file); };
        return screen;
    }

    static pc::MachineConfig config(const std::filesystem::path& directory) {
        pc::MachineConfig c;
        c.directory = directory;
        return c;
    }
    template <typename Read>
    static std::optional<std::string> abandonedAsNothing(const Read& read) {
        try {
            return read();
        } catch (const CommandAbandoned&) {
            return std::nullopt;
        }
    }

    bool noting_ = false;

public:
    RigInput input{*this, screen()};
};

}  // namespace kv::test
