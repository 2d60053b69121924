#include "graph/colour/answer_source.h"

#include <string>

namespace kv {

AnswerSource keyboardAnswers(pc::Machine& machine, MenuLine& menu) {
    return {[&menu](const MenuQuestion& question) { return menu.ask(question).key; },
            [&machine] { return machine.readLine(); },
            [&machine] { return machine.readLine(254, altLetterAsLetter); }};
}

pc::Key altLetterAsLetter(pc::Key key) {
    if (!key.isExtended()) return key;
    const char letter = pc::scan::letterOfAlt(key.scan);
    return letter != 0 ? pc::Key::character(static_cast<std::uint8_t>(letter)) : key;
}

void showPrompt(pc::Machine& machine, std::string_view text) {
    pc::TextScreen& screen = machine.text;
    screen.locate(1, 1);
    // Eighty blanks are one row in 80 columns and run on over row 2 in 40, where long
    // prompts continue.
    screen.print(std::string(80, ' '));
    screen.locate(1, 1);
    screen.print(text);
}

}  // namespace kv
