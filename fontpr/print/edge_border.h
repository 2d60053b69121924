#pragma once

#include "fontpr/session/fontpr_session.h"

namespace kv {

enum class BorderKind { kLine, kShadow };

// The border round the picture, as the drawing program's edge command draws it: a ruler of
// pixel positions on the screen while the width and height are asked, then the border
// anchored at the bottom-left corner, from (0, 199 k) to (width, height).
void drawEdgeBorder(FontPrintSession& session, BorderKind kind);

}  // namespace kv
