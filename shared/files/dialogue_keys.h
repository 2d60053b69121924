#pragma once

#include <functional>

#include "pc/input/key.h"
#include "pc/machine/machine.h"

namespace kv {

// Where the file dialogues take their keys from.  A program passes its own key reader, so
// that a playing macro answers the dialogue as it answers every other question; an empty
// source reads the keyboard.
using KeySource = std::function<pc::Key()>;

inline pc::Key nextKey(pc::Machine& machine, const KeySource& keys) {
    return keys ? keys() : machine.readKey();
}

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
// stand in a file name are letters; other keys are no answer.
KindAnswer readKindLetter(pc::Machine& machine, const KeySource& keys);

}  // namespace kv
