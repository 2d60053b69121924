#pragma once

#include <string>
#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

// The LaserJet resolutions the print offers, by the digit of the question.
struct LaserJetResolution {
    int dotsPerInch;
    int leftOffset;  // dots from the left edge of the page to the picture
};
// Digits 1-4; anything else gives the default, 100 dots per inch.
LaserJetResolution laserJetResolution(char digit);

// The print file of the EGA screen in PCL raster graphics: a reset, the resolution and the
// start of raster graphics at the left margin, then each of the 350 lines of plane 0 as its
// horizontal position and an 80-byte row transfer, and the end of raster graphics.
std::string laserJetStream(const pc::Display& display, const LaserJetResolution& resolution);

// The name of print file `number`: the data drive + "EGHP." + number.
std::string printFileName(std::string_view dataDrive, int number);

// Copies a print file to the printer byte by byte and sends a form feed after it.  A
// missing file raises 53 before anything is sent.
void copyPrintFile(pc::Machine& machine, std::string_view dosName);

}  // namespace kv
