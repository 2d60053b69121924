#pragma once

#include <deque>
#include <string>
#include <vector>

#include "graph/colour/answer_source.h"
#include "pc/machine/machine.h"

namespace kv::test {

// Answers for the graph's questions, given in advance: key answers and line answers in the
// order they are asked.  It notes every one-key question and the prompt row shown for every
// line, so a test can tell what was asked.  Once the keys run out a question is answered
// with Esc, which abandons it.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(pc::Machine& machine) : machine_(machine) {}

    ScriptedAnswers& keys(const std::vector<std::string>& answers) {
        keys_.insert(keys_.end(), answers.begin(), answers.end());
        return *this;
    }
    ScriptedAnswers& lines(const std::vector<std::string>& answers) {
        lines_.insert(lines_.end(), answers.begin(), answers.end());
        return *this;
    }

    AnswerSource source() {
        return {[this](const MenuQuestion& question) {
                    asked.push_back(question);
                    return next(keys_, "\x1b");
                },
                [this] { return nextLine(); }, [this] { return nextLine(); }};
    }

    bool usedUp() const { return keys_.empty() && lines_.empty(); }

    std::vector<MenuQuestion> asked;
    std::vector<std::string> linePrompts;

private:
    std::string nextLine() {
        std::string row = machine_.text.rowText(1);
        row.erase(row.find_last_not_of(' ') + 1);
        linePrompts.push_back(row);
        return next(lines_, "");
    }

    static std::string next(std::deque<std::string>& answers, const char* whenEmpty) {
        if (answers.empty()) return whenEmpty;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    pc::Machine& machine_;
    std::deque<std::string> keys_;
    std::deque<std::string> lines_;
};

}  // namespace kv::test
