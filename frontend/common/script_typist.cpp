/*
 * Feeds the script's events to the machine in order, with next_ as the one position both entry
 * points share. A turn runs through mouse events and screenshots until it has pushed one key or
 * the script ends.
 */
#include "frontend/common/script_typist.h"

#include "frontend/common/png_writer.h"
#include "pc/input/key.h"

namespace kv {

void ScriptTypist::takeTurn(pc::Machine& machine) {
    if (machine.keyboard.hasKey()) return;
    while (next_ < script_.size()) {
        const ScriptEvent& event = script_[next_++];
        if (const pc::Key* key = std::get_if<pc::Key>(&event)) {
            machine.keyboard.push(*key);
            return;
        }
        apply(machine, event);
    }
}

void ScriptTypist::offerBreakKey(pc::Machine& machine) {
    // The end of the script must be ruled out here, before script_[next_] is read below.
    if (machine.keyboard.hasKey() || usedUp()) return;
    const pc::Key* key = std::get_if<pc::Key>(&script_[next_]);
    // A mouse event or screenshot next in line is not skipped to reach a key; it stays for
    // takeTurn, which keeps the script's order.
    if (key == nullptr || key->isExtended() || (key->code != pc::kEsc && key->code != ' ')) return;
    machine.keyboard.push(*key);
    ++next_;
}

void ScriptTypist::apply(pc::Machine& machine, const ScriptEvent& event) {
    if (const auto* move = std::get_if<MouseMove>(&event)) {
        machine.mouse.moveTo(move->x, move->y);
    } else if (const auto* click = std::get_if<MouseClick>(&event)) {
        machine.mouse.pressButton(click->button);
        machine.mouse.releaseButton(click->button);
    } else if (const auto* shot = std::get_if<Screenshot>(&event)) {
        // A failed screenshot does not stop the script: its message is kept.
        if (auto failure = writePng(machine.display.frame(), shot->file)) {
            failures_.push_back(std::move(*failure));
        }
    }
}

}  // namespace kv
