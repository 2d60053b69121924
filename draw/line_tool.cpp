/*
 * Draws lines from the anchor to the cursor in one of two manners. In the elastic one each move
 * previews the line again from the same anchor; in the continuous one each move fixes its piece
 * and starts the next at the cursor. Fixing and changes of pen or manner all go through restart,
 * which is where the anchor is moved.
 */
#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

constexpr int kTypeFirst = 14;
constexpr int kTypeLast = 30;

class LineTool : public Tool {
public:
    LineTool(DrawSession& draw, LineType type) : draw_(draw), type_(type) {
        showHints();
        fixShape(draw_);
    }

    void moved() override {
        // With the pen up nothing is drawn and the anchor stays behind; togglePen brings it to the
        // cursor when the pen goes down again.
        if (!penDown_) return;
        previewShape(draw_, false, [&] { drawLine(); });
        // From 0, 0, moves to 10, 0 and 10, 10 leave two pieces in the continuous manner, but a
        // single slanting line in the elastic one.
        if (continuous_) restart();
    }
    void fix() override { restart(); }
    void togglePen() override {
        penDown_ = !penDown_;
        restart();
        showHints();
    }
    void plus() override { setContinuous(true); }
    void minus() override { setContinuous(false); }

private:
    void drawLine() {
        const GraphicCursor& c = draw_.cursor;
        if (!drawToolLine(draw_.machine.graphics, type_, draw_.lineSize, c.x, c.y, draw_.anchorX,
                          draw_.anchorY, shapeScale(draw_), draw_.colour())) {
            errorTone(draw_);
        }
    }
    // The line drawn so far stays, and the next one starts at the cursor.
    void restart() {
        // The shape is fixed first, while the anchor still belongs to the line being fixed.
        fixShape(draw_);
        draw_.anchorX = draw_.cursor.x;
        draw_.anchorY = draw_.cursor.y;
    }
    void setContinuous(bool on) {
        continuous_ = on;
        // The capital letter marks the manner in force.
        putPromptText(draw_, 1, 22, on ? "Cont. - =e" : "cont. - =E");
        restart();
    }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        showPrompt(draw_, "[Line] Use " + l.move + " + =cont. - =Elastic. " + l.fix + " to fix.");
        putPromptText(draw_, 2, draw_.textColumns() - 23,
                      l.pen + penLabel(penDown_) + l.exit + " to exit");
    }

    DrawSession& draw_;
    LineType type_;
    bool penDown_ = true;
    bool continuous_ = false;
};

}  // namespace

std::unique_ptr<Tool> startLine(DrawSession& draw) {
    const char type = askChoice(draw, "[Line] type: Solid Dotted or Lines ", kTypeFirst, kTypeLast);
    const LineType lineType = type == 'L'   ? LineType::kLines
                              : type == 'D' ? LineType::kDotted
                                            : LineType::kSolid;
    draw.lineSize = askSize(draw, "[Line]  ", draw.lineSize, SizePalette::kLine);
    return std::make_unique<LineTool>(draw, lineType);
}

}  // namespace kv
