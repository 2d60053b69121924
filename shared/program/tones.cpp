/*
 * Sounds tones on the machine, a span's in their order; an empty span stays silent.
 */
#include "shared/program/tones.h"

#include "pc/machine/machine.h"

namespace kv {

void sound(pc::Machine& machine, Tone tone) { machine.tone(tone.frequency, tone.ticks); }

void sound(pc::Machine& machine, std::span<const Tone> tones) {
    for (const Tone& tone : tones) sound(machine, tone);
}

}  // namespace kv
