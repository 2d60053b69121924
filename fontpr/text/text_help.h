#pragma once

#include "fontpr/session/fontpr_session.h"

namespace kv {

// The help page of the text entry (F1): the keys and what the fonts can do, on a clear
// screen, until the space bar brings the picture back.
void showTextHelp(FontPrintSession& session);

}  // namespace kv
