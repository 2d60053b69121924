/*
 * Builds a menu question from its prompt text by finding the columns between which the choices
 * stand.
 */
#include "graph/frame/prompt_choices.h"

#include <string_view>

namespace kv {

namespace {

int afterCommandName(std::string_view text) {
    if (!text.starts_with('[')) return 1;
    // find counts from 0 and columns from 1: in "[Grid] Dots" the bracket has index 5, so the
    // result is column 7, the blank after it.
    const std::size_t end = text.find(']');
    return end == std::string_view::npos ? 1 : static_cast<int>(end) + 2;
}

}  // namespace

MenuQuestion questionOf(std::string text) {
    const int firstChoice = afterCommandName(text);
    return questionOf(std::move(text), firstChoice);
}

MenuQuestion questionOf(std::string text, int firstChoice) {
    std::string_view choices = text;
    while (!choices.empty() &&
           (choices.back() == ':' || choices.back() == ' ' || choices.back() == '.')) {
        choices.remove_suffix(1);
    }
    // choices is a view into text, so this must come before text is moved.
    const ChoiceColumns columns = choiceColumnsOf(choices, firstChoice);
    MenuQuestion question;
    question.firstColumn = columns.first;
    question.lastColumn = columns.last;
    question.line1 = std::move(text);
    return question;
}

}  // namespace kv
