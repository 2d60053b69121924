#pragma once

#include <array>
#include <span>

namespace kv {

namespace pc {
class Machine;
}

// A tone of the speaker: a frequency in Hz for a number of clock ticks (1/18.2 second).
struct Tone {
    double frequency;
    double ticks;
};

// A signal of two tones, sounded one after the other.
using TonePair = std::array<Tone, 2>;

// The signals the programs share.  Each program sounds its signals by these names, so the
// same event sounds the same everywhere.
namespace tones {
// A key the current prompt does not accept; also a click of the right mouse button taken as Esc.
inline constexpr Tone kRefusedKey{3000, 0.1};
// An answer that cannot be taken: a value out of range, a help topic that is missing.
inline constexpr Tone kRefusedAnswer{3000, 0.3};
// The end of the help notes reached.
inline constexpr Tone kEndOfNotes{4000, 0.5};
// Something done or stored: a loaded picture, a typed value taken, a left click noted.
inline constexpr Tone kAcknowledge{5000, 0.1};
// A limit reached and corrected (the cursor kept on the screen), or macro recording stopped.
inline constexpr Tone kLimit{4000, 0.1};
// The menu-line selection took a mouse button: left chooses, right cancels.
inline constexpr Tone kMouseChoose{5000, 0.2};
inline constexpr Tone kMouseCancel{3000, 0.2};

// The beep of a dialogue: an error or a rejected command.
inline constexpr TonePair kErrorBeep{{{4000, 0.1}, {2000, 0.1}}};
// The longer error beep of the file readers and writers, the font editor and batch printing.
inline constexpr TonePair kLongErrorBeep{{{4000, 0.2}, {2000, 0.2}}};
// A picture file that could not be read or written; the work goes on with the next file.
inline constexpr TonePair kFileError{{{5000, 0.9}, {1000, 0.9}}};
// The report of a program's error handler (shared/program/error_handler.h).
inline constexpr TonePair kErrorReport{{{4000, 0.1}, {1000, 0.2}}};
}  // namespace tones

// Sounds a tone, or several one after the other, on the machine's speaker.
void sound(pc::Machine& machine, Tone tone);
void sound(pc::Machine& machine, std::span<const Tone> tones);

}  // namespace kv
