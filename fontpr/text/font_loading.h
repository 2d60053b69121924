#pragma once

#include "fontpr/fonts/font_files.h"
#include "fontpr/session/fontpr_session.h"

namespace kv {

// When the fonts are read from drive B:, asks for the start-up disk until "B:FONT1.KVF" is
// there.  False when the user leaves the question with Esc.
bool startupDiskReady(FontPrintSession& session);

// The font files of the font path (the data drive), or the suite's own copies when the
// user has none there.  A missing file raises 53; the digits
// of a bitmap font are shown on row 1 from column 23 as its numbers are read.
BitmapFont loadBitmapFont(FontPrintSession& session, char font);
StrokeFont loadStrokeFont(FontPrintSession& session, char font);

}  // namespace kv
