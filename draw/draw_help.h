#pragma once

#include <string>

#include "draw/draw_session.h"

namespace kv {

// H and =H: the help menu and the help file of the topic chosen ("DR" + letter + ".KVH").
// `atIntro` enters at the introduction without the menu (=H while a tool is active).
void runDrawHelp(DrawSession& draw, bool atIntro);

// The help file a topic letter opens: "DR" + letter + ".KVH", except P.KVH for S (the
// screen print shares the print program's page), K.KVH for K and DRG.KVH for Q.
std::string helpFileOf(char topic);

}  // namespace kv
