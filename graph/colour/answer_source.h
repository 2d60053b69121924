#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/menu/menu_line.h"

namespace kv {

// Where the graph's questions get their answers.  The graphing program passes its own
// readers, through which macros play and record.  A one-key answer is upper-cased, Enter is
// "\r" and Esc "\x1b"; a line is read after the prompt has been shown on row 1.
struct AnswerSource {
    std::function<std::string(const MenuQuestion&)> key;
    std::function<std::string()> line;
    // A line in which an Alt+letter key types its letter: the CGA colour question.
    std::function<std::string()> letterLine;
};

// Alt+letter as the letter itself (upper case); every other key as it is.
pc::Key altLetterAsLetter(pc::Key key);

// Answers straight from the keyboard: the menu line for keys, the machine's line input for
// lines.
AnswerSource keyboardAnswers(pc::Machine& machine, MenuLine& menu);

inline bool isEsc(std::string_view answer) { return answer == "\x1b"; }

// Blanks the prompt line (rows 1 and 2 in 40 columns) and shows `text` from row 1, column 1;
// the cursor is left after it, where a line answer is typed.
void showPrompt(pc::Machine& machine, std::string_view text);

}  // namespace kv
