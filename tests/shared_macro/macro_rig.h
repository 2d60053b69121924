#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/macro/macro.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/scripted_machine.h"

namespace kv::test {

// A machine in a folder of its own and a block, with the user's answers given in advance:
// one-key answers, typed lines and macro file names, each in the order asked.  The dialogue
// reads them through the macro hooks, as the command loop does, so that playing and
// recording act on them.  Answers that run out are Esc (keys and names) or empty (lines).
class MacroRig {
public:
    static constexpr const char* kEsc = "\x1b";

    MacroRig() : machine(config(folder.path()), frontEnd), state(std::make_unique<SharedState>()) {}

    SharedState& s() { return *state; }

    void userKeys(const std::vector<std::string>& answers) { append(keys_, answers); }
    void userLines(const std::vector<std::string>& answers) { append(lines_, answers); }
    void userNames(const std::vector<std::string>& answers) { append(names_, answers); }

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
        const std::optional<std::string> key = readKey();
        if (key && key->size() == 1) runMacroKey(machine, s(), dialogue(), key->front());
        return key;
    }
    void mainPrompts(int count) {
        for (int i = 0; i < count; ++i) mainPrompt();
    }

    // The program's read key and read line.  Esc abandons, as nothing.
    std::optional<std::string> readKey() {
        std::optional<std::string> key =
            macroAwareKey(machine, s(), [this] { return next(keys_, kEsc); });
        if (key == kEsc) return std::nullopt;
        return key;
    }
    std::optional<std::string> readLine() {
        return macroAwareLine(machine, s(), [this] { return next(lines_, ""); });
    }

    MacroDialogue dialogue() {
        MacroDialogue d;
        d.key = [this](const MenuQuestion& question) {
            prompts.push_back(question.line1);
            return readKey();
        };
        d.line = [this] { return readLine(); };
        d.showPrompt = [this](std::string_view text) { prompts.emplace_back(text); };
        d.showStatus = [this](std::string_view text) { statusTexts.emplace_back(text); };
        d.fileName = [this](std::string_view prompt) -> std::optional<std::string> {
            prompts.emplace_back(prompt);
            std::optional<std::string> name =
                macroAwareLine(machine, s(), [this] { return next(names_, kEsc); });
            if (name == kEsc) return std::nullopt;
            return name;
        };
        d.restoreScreen = [this] { ++screenRestores; };
        d.resetGraph = [this] { ++graphResets; };
        d.reportNotFound = [this](std::string_view file) { notFound.emplace_back(file); };
        return d;
    }

    // Row `row` as shown, trailing blanks dropped.
    std::string row(int row) const {
        std::string text = machine.text.rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    bool usedUp() const { return keys_.empty() && lines_.empty() && names_.empty(); }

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
    static pc::MachineConfig config(const std::filesystem::path& directory) {
        pc::MachineConfig c;
        c.directory = directory;
        return c;
    }
    static void append(std::deque<std::string>& to, const std::vector<std::string>& answers) {
        to.insert(to.end(), answers.begin(), answers.end());
    }
    static std::string next(std::deque<std::string>& answers, const char* whenEmpty) {
        if (answers.empty()) return whenEmpty;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::string> keys_;
    std::deque<std::string> lines_;
    std::deque<std::string> names_;
};

}  // namespace kv::test
