/*
 * Builds menu questions and group hints from prompt table texts and literals.
 */
#include "graph/prompt_question.h"

#include "graph/menu_columns.h"

namespace kv {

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
    // Columns count from 1, so a text of 40 characters has its bracket in column 40 and its last
    // choice, E, in column 39. The length is read before this call because the text is moved away
    // in it.
    return menuQuestion(std::move(text), {}, {graph_menu::kMemoryListFirst, last});
}

std::string groupMenuHint(const SharedState& state, std::uint8_t letter) {
    const auto& t = state.promptTexts;
    // Entries are joined in pairs, except that D puts a literal first and P has a single entry.
    switch (letter) {
        case 'A': return t[2] + t[3];
        case 'D': return "[Draw]" + t[4] + t[5];
        case 'F': return t[6] + t[7];
        case 'G': return t[8] + t[9];
        case 'M': return t[10] + t[11];
        case 'P': return t[12];
        case 'S': return t[13] + t[14];
        default: return {};
    }
}

}  // namespace kv
