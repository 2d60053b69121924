#pragma once

#include <string>

#include "draw/draw_session.h"

namespace kv {

// H and =H: the help menu and the help file of the topic chosen ("DR" + letter + ".KVH").
// `atIntro` enters at the introduction without the menu (=H while a tool is active).
void runDrawHelp(DrawSession& draw, bool atIntro);

// The help notes a topic letter opens, as the stem of their ".KVH" file: "DR" + letter,
// except "P" for S (the screen print shares the print program's notes), "K" for K and "DRG"
// for Q.
std::string helpStemOf(char topic);

}  // namespace kv
