#include "graph/prompt_question.h"

#include "graph/graph_menus.h"

namespace kv {

namespace {

int afterCommandName(std::string_view text) {
    if (!text.starts_with('[')) return 1;
    const std::size_t end = text.find(']');
    return end == std::string_view::npos ? 1 : static_cast<int>(end) + 2;
}

}  // namespace

MenuQuestion promptQuestion(std::string text) {
    const int firstChoice = afterCommandName(text);
    return promptQuestion(std::move(text), firstChoice);
}

MenuQuestion promptQuestion(std::string text, int firstChoice) {
    std::string_view choices = text;
    while (!choices.empty() &&
           (choices.back() == ':' || choices.back() == ' ' || choices.back() == '.')) {
        choices.remove_suffix(1);
    }
    const ChoiceColumns columns = choiceColumnsOf(choices, firstChoice);
    MenuQuestion question;
    question.firstColumn = columns.first;
    question.lastColumn = columns.last;
    question.line1 = std::move(text);
    return question;
}

MenuQuestion menuQuestion(std::string line1, std::string line2, ChoiceColumns columns) {
    MenuQuestion question;
    question.line1 = std::move(line1);
    question.line2 = std::move(line2);
    question.firstColumn = columns.first;
    question.lastColumn = columns.last;
    return question;
}

MenuQuestion memoryListQuestion(const SharedState& state, std::string_view prefix) {
    constexpr int kMemoryListEntry = 33;
    std::string text =
        state.promptTexts[kMemoryListEntry] + std::string(prefix) + "0 1 2 3 4 5 6 7 8 9 T E)";
    // The closing bracket is shown but is no choice.
    const int last = static_cast<int>(text.size()) - 1;
    return menuQuestion(std::move(text), {}, {graph_menu::kMemoryListFirst, last});
}

}  // namespace kv
