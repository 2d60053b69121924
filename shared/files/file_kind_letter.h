#pragma once

#include "shared/input/program_input.h"

namespace kv {

// The answer to a question for a file-kind letter.
struct KindAnswer {
    enum class Kind {
        kLetter,  // `letter`, upper-cased
        kAll,     // "*" or Enter
        kLeft,    // Esc
    };
    Kind kind = Kind::kLeft;
    char letter = 0;
};

// Reads keys until one answers a question for a file-kind letter.  Only characters that can
// stand in a file name are letters; other keys are no answer.  The keys are a dialogue's
// (ProgramInput::dialogueKey).
KindAnswer readKindLetter(ProgramInput& input);

}  // namespace kv
