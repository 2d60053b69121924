#pragma once

#include "fontpr/session/fontpr_session.h"

namespace kv {

// The text dialogue of request "F": the font, its size or scale and spacing, the start
// position, then the text typed (or taken from the text file or heading the caller handed
// over in setting text 7) drawn in the font onto the picture, until the user transfers back
// to the caller.  Esc at a question leaves it at once.
void runTextDialogue(FontPrintSession& session);

}  // namespace kv
