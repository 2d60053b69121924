#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace kv::tools {

// A key script of `keys` random keys, the same for the same seed on every machine: the
// generator's sequence is fixed by the language, and keys are picked from it by remainder.
// Menu letters and Enter come most often.  Two letters never come: "Y", which confirms leaving
// the suite, since a run that ends early tests nothing; and "J", since a macro recorded at
// random that jumps back to its start plays on until the user types Esc, and a script only
// types its next key when the program waits for one.
inline std::string randomKeyScript(std::uint32_t seed, int keys) {
    static constexpr std::string_view kLetters = "ABCDEFGHIKLMNOPQRSTUVWXZ";
    static constexpr std::string_view kOthers = "0123456789 ,.-;:/\\*?!=+()'\"~}";
    static constexpr std::string_view kNamed[] = {
        "{Enter}", "{Esc}",  "{Up}",  "{Down}", "{Left}",  "{Right}",     "{PgUp}",
        "{PgDn}",  "{Home}", "{End}", "{Tab}",  "{S-Tab}", "{Bksp}",      "{Del}",
        "{Ins}",   "{F1}",   "{F2}",  "{F3}",   "{F4}",    "{F5}",        "{F6}",
        "{F7}",    "{F8}",   "{F9}",  "{F10}",  "{Click}", "{Ctrl+Left}", "{Ctrl+Right}"};
    std::mt19937 generator(seed);
    std::string script;
    for (int key = 1; key <= keys; ++key) {
        const std::uint32_t kind = generator() % 10;
        const std::uint32_t pick = generator();
        if (kind < 5) {
            script += kLetters[pick % kLetters.size()];
        } else if (kind < 7) {
            script += "{Enter}";
        } else if (kind < 8) {
            script += kOthers[pick % kOthers.size()];
        } else {
            script += kNamed[pick % std::size(kNamed)];
        }
        if (key % 40 == 0) script += '\n';
    }
    return script;
}

}  // namespace kv::tools
