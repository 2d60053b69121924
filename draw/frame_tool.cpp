/*
 * Stretches a frame between an anchor corner and the cursor. startFrame asks for the line type and
 * size and returns the tool; each move then deals with the anchor first and previews the frame
 * after it, and fixing goes through fixShape. Anchor, cursor and line size live in the session,
 * while the type and the pen state belong to the tool.
 */
#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

constexpr int kTypeFirst = 20;
constexpr int kTypeLast = 33;

class FrameTool : public Tool {
public:
    FrameTool(DrawSession& draw, FrameType type) : draw_(draw), type_(type) {
        showHints();
        fixShape(draw_);
    }

    void moved() override {
        carryAnchorWithCursor(draw_);
        previewShape(draw_, continuous_, [&] { drawFrameHere(); });
    }
    void fix() override { fixShape(draw_); }
    void togglePen() override {
        continuous_ = !continuous_;
        fixShape(draw_);
        showHints();
    }
    void end() override {
        const GraphicCursor& c = draw_.cursor;
        // This step comes only as the tool ends, and only with the cursor right of and below the
        // anchor: from an anchor at 50, 40 a cursor at 120, 90 passes the test, one at 30, 90 does
        // not.
        if (type_ == FrameType::kShadow && c.x > draw_.anchorX && c.y > draw_.anchorY) {
            drawFrameShadow(draw_.machine.graphics, c.x, c.y, draw_.anchorX, draw_.anchorY,
                            shapeScale(draw_), draw_.colour());
        }
    }

private:
    void drawFrameHere() {
        const GraphicCursor& c = draw_.cursor;
        drawFrame(draw_.machine.graphics, type_, draw_.lineSize, c.x, c.y, draw_.anchorX,
                  draw_.anchorY, shapeScale(draw_), draw_.colour());
    }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        const std::string where = draw_.mouseSuspended
                                      ? " Move frame with arrow keys. "
                                      : " Locate other corner of frame with " + l.move;
        showPrompt(draw_, "[Frame" + std::to_string(draw_.lineSize) + "]" + where,
                   l.pen + penLabel(continuous_) + l.exit + " to exit");
    }

    DrawSession& draw_;
    FrameType type_;
    bool continuous_ = false;
};

}  // namespace

std::unique_ptr<Tool> startFrame(DrawSession& draw) {
    const char type =
        askChoice(draw, "[Frame] Line type: Solid sHadow Lines   ", kTypeFirst, kTypeLast);
    // Only L and H are tested for, so every other answer gives the solid frame.
    const FrameType frameType = type == 'L'   ? FrameType::kLines
                                : type == 'H' ? FrameType::kShadow
                                              : FrameType::kSolid;
    // The size in use goes in and the answer replaces it; the line tool works with the same field.
    draw.lineSize = askSize(draw, "[Frame] ", draw.lineSize, SizePalette::kLine);
    return std::make_unique<FrameTool>(draw, frameType);
}

}  // namespace kv
