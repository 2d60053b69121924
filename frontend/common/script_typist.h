#pragma once

#include <string>
#include <vector>

#include "frontend/common/key_script.h"
#include "pc/machine/machine.h"

namespace kv {

// Types a key script into the machine as a person would: one key each turn the program
// waits for the user, and only when the keyboard buffer is empty, so a program that discards
// pending keys loses none of the script and one that looks for Esc during a long job finds
// none, except where the look is for a key that breaks into a playing macro.  Mouse events and
// screenshots are carried out in the same turn as the key after them.
class ScriptTypist {
public:
    explicit ScriptTypist(std::vector<ScriptEvent> script) : script_(std::move(script)) {}

    bool usedUp() const { return next_ == script_.size(); }

    // One turn of the program waiting for the user.
    void takeTurn(pc::Machine& machine);
    // The program looked for a key that breaks in (Esc or a blank): the next key is typed
    // now when it is one of those and the keyboard buffer is empty.
    void offerBreakKey(pc::Machine& machine);

    // Screenshots of the script that could not be written, as messages.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    // Carries out a mouse event or screenshot.
    void apply(pc::Machine& machine, const ScriptEvent& event);

    std::vector<ScriptEvent> script_;
    std::size_t next_ = 0;
    std::vector<std::string> failures_;
};

}  // namespace kv
