#pragma once

#include "draw/draw_session.h"

namespace kv {

// Enter or a left click at the menu: the panel of prompt-table entries 17-31 with its hint
// lines; the command picked there (typed, with the arrow, or clicked) is carried out.
void runCommandPanel(DrawSession& draw);

}  // namespace kv
