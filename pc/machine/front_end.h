#pragma once

#include "pc/devices/clock.h"

namespace kv::pc {

class Machine;

// What the emulated PC needs from whoever presents it: the window or the headless runner.
// The machine calls these from the program's own thread; nothing runs in between.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The program waits for the user and found no key.  Take a turn: gather events, present
    // the screen, and sleep until something happens (window) or type the next key of the
    // script (headless).  To end the run, throw RunEnded.
    virtual void idle(Machine& machine) = 0;

    // The program looked at the keyboard without waiting (for Esc during a long job, say).
    // May gather events and present a frame now and then; must never type script keys.
    virtual void pump(Machine& machine) { (void)machine; }

    // The program looked without waiting for a key that breaks into what it does (Esc stops
    // a playing macro, a blank pauses it).  As pump; a scripted front end may also type its
    // next key now, but only when that key is Esc or a blank, so a script can stop a macro
    // that never waits.
    virtual void offerBreakKey(Machine& machine) { pump(machine); }

    // Sound a tone of `frequency` Hz for `ticks` clock ticks.  Returns when it has sounded.
    virtual void tone(double frequency, double ticks) = 0;

    // Let `seconds` pass (a timed pause of the program).
    virtual void wait(Machine& machine, double seconds) = 0;

    virtual ClockReading now() const = 0;
};

// Thrown by a front end to end the run from inside a wait: the headless runner's script is
// used up, or the window was closed.  It is not an error of the program and no program
// catches it.
struct RunEnded {};

// Thrown by a front end when the run has taken longer than it was allowed (a batch run's
// safety net against a program that never waits for the user).
struct TimeLimitReached {
    double seconds;
};

}  // namespace kv::pc
