#pragma once

#include <memory>

#include "draw/draw_session.h"
#include "draw/tool.h"

namespace kv {

// A tool's start: its questions, then the tool that follows the cursor, or nothing when the
// command was done at once (Rubout Border, a block file loaded).  Esc at a question abandons.
using ToolStart = std::unique_ptr<Tool> (*)(DrawSession&);

std::unique_ptr<Tool> startLine(DrawSession& draw);
std::unique_ptr<Tool> startDot(DrawSession& draw);
std::unique_ptr<Tool> startFrame(DrawSession& draw);
std::unique_ptr<Tool> startCircle(DrawSession& draw);
std::unique_ptr<Tool> startRubout(DrawSession& draw);
std::unique_ptr<Tool> startBlock(DrawSession& draw);
std::unique_ptr<Tool> startPaint(DrawSession& draw);

// Edge: the ruler, the border kind and size, the border drawn; a key awaited after it.
void runEdge(DrawSession& draw);
// The border questions (the picture save offers them too, before it writes): the kind, then
// for a border its width and height, which the next border offers again.
enum class BorderKind { kNone, kLine, kShadow };
BorderKind askBorder(DrawSession& draw);
// The border from the bottom-left corner of the screen to (width, top).
void drawBorder(DrawSession& draw, BorderKind kind);

}  // namespace kv
