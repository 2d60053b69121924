#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shared/input/program_input.h"

namespace kv::test {

// A program input whose user answers from lists given in advance: one-key answers, typed
// lines and file names, each in the order asked.  The input's rules (Esc, macros, recording)
// act on them as on the user's own.  It notes every one-key question and the prompt row
// shown for every line.  Answers that run out are Esc (keys and names) or empty (lines); a
// line given as Esc leaves the question where the line editor lets it.
class ScriptedInput : public ProgramInput {
public:
    using ProgramInput::ProgramInput;

    ScriptedInput& keys(const std::vector<std::string>& answers) { return add(keys_, answers); }
    ScriptedInput& lines(const std::vector<std::string>& answers) { return add(lines_, answers); }
    ScriptedInput& names(const std::vector<std::string>& answers) { return add(names_, answers); }

    bool usedUp() const { return keys_.empty() && lines_.empty() && names_.empty(); }

    std::vector<MenuQuestion> asked;
    std::vector<std::string> linePrompts;

protected:
    std::string userKey(const MenuQuestion& question) override {
        asked.push_back(question);
        return next(keys_, kEscAnswer);
    }
    std::optional<std::string> userLine(const pc::LineEdit& edit) override {
        std::string row = machine().text.rowText(1);
        row.erase(row.find_last_not_of(' ') + 1);
        linePrompts.push_back(row);
        std::string line = next(lines_, "");
        if (edit.escEnds && line == kEscAnswer) return std::nullopt;
        return line;
    }
    std::optional<std::string> userFileName(const FileNamePrompt&) override {
        std::string name = next(names_, kEscAnswer);
        if (name == kEscAnswer) return std::nullopt;
        return name;
    }

private:
    ScriptedInput& add(std::deque<std::string>& to, const std::vector<std::string>& answers) {
        to.insert(to.end(), answers.begin(), answers.end());
        return *this;
    }
    static std::string next(std::deque<std::string>& answers, std::string_view whenEmpty) {
        if (answers.empty()) return std::string(whenEmpty);
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::string> keys_;
    std::deque<std::string> lines_;
    std::deque<std::string> names_;
};

}  // namespace kv::test
