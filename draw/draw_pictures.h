#pragma once

#include "draw/draw_session.h"

namespace kv {

// =S: the picture type (a question on EGA), the name, the border offered, then the picture
// written.  =L: the type and name, the picture loaded (with the CGA resolution rule), shown
// until a key, and the cursor built again.
void saveDrawingPicture(DrawSession& draw);
void loadDrawingPicture(DrawSession& draw);

}  // namespace kv
