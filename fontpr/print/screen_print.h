#pragma once

#include "fontpr/session/fontpr_session.h"

namespace kv {

// The screen print of request "P": the questions for the printer, size, quality and batch
// or single print, the LaserJet print file and the border, then the print.  Esc at a
// question ends it.  A printer that is not ready is reported as such; any other error is
// reported on row 25.  Either way the program goes on to hand back to its caller.
void runScreenPrint(FontPrintSession& session);

}  // namespace kv
