#include "graph/frame/prompt_choices.h"

namespace kv {

MenuQuestion questionOf(const std::string& text) {
    const std::size_t nameEnd = text.find(']');
    const int from = nameEnd == std::string::npos ? 1 : static_cast<int>(nameEnd) + 2;
    std::string choices = text;
    while (!choices.empty() && (choices.back() == ':' || choices.back() == ' ')) choices.pop_back();
    const ChoiceColumns columns = choiceColumnsOf(choices, from);
    return {text, "", columns.first, columns.last, 0};
}

}  // namespace kv
