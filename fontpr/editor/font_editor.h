#pragma once

#include "fontpr/session/fontpr_session.h"

namespace kv {

// The bitmap font editor: a font file is loaded, its glyphs of codes 128-255 are drawn cell
// by cell, and the font is saved, as often as the user asks.  The screen the caller left is
// put back before the program hands back.
void runFontEditor(FontPrintSession& session);

}  // namespace kv
