/*
 * Reads dialogue keys until one counts as an answer; other keys are passed over and the wait goes
 * on.
 */
#include "shared/files/file_kind_letter.h"

namespace kv {

KindAnswer readKindLetter(ProgramInput& input) {
    for (;;) {
        const pc::Key key = input.dialogueKey();
        if (key.code == pc::kEsc) return {KindAnswer::Kind::kLeft};
        // Tested before the range below, which also contains "*" and would return it as a letter.
        if (key.code == pc::kEnter || key.code == '*') return {KindAnswer::Kind::kAll};
        if (key.code > ' ' && key.code < 127) {
            // Letters are compared folded to upper case, a-z only.
            const bool lower = key.code >= 'a' && key.code <= 'z';
            const auto letter = static_cast<char>(lower ? key.code - 'a' + 'A' : key.code);
            return {KindAnswer::Kind::kLetter, letter};
        }
    }
}

}  // namespace kv
