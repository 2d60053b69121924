#pragma once

#include <string>
#include <vector>

#include "pc/machine/machine.h"

namespace kv {

// A listing on the screen: 22 lines a page, each cut at the screen's width.  At the end of a
// page the listing waits: R lists again from the first line, Esc ends, any other key shows
// the next page; after the last line "Press Esc to exit:" waits for a key.  The keys are the
// user's own, as at every full-screen view.
void listOnScreen(pc::Machine& machine, const std::vector<std::string>& lines);

// The bytes of lines on the printer: each line and CR LF.
std::string printerLines(const std::vector<std::string>& lines);

}  // namespace kv
