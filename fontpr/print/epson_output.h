#pragma once

#include <functional>

#include "pc/machine/machine.h"

namespace kv {

enum class EpsonQuality { kDraft, kFinal };

// Asked between strips: true stops the print (the user pressed Esc).
using StopRequest = std::function<bool()>;

// The screen on the Epson printer in bit-image graphics, sideways: one printer line for each
// strip of eight pixel columns from x = 0, the bottom screen line first, so the strip's left
// pixel is the top dot of each printed column.  Each column byte is sent twice (draft) or four
// times (final) on a 200-line screen and once or twice on a 350-line screen.  A column byte
// of 13 goes out as 9.  True when the whole screen was printed; after a stop the printer gets
// two empty lines, "Escape" and an empty line instead of the reset.
bool printEpson(pc::Machine& machine, EpsonQuality quality, const StopRequest& stop);

// The print-screen service: the screen at half size in single-density bit images, each dot
// standing for a square of two by two pixels (lit when any of them is), laid sideways as the
// full-size print is.
void printHalfSize(pc::Machine& machine);

}  // namespace kv
