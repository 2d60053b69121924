/*
 * Draws a circle or ellipse around the anchor, with a radius worked out from the anchor and the
 * cursor. Each cursor move and each change of aspect leads to redraw, which hands the drawing to
 * previewShape with the pen state. Fixing goes through fixShape.
 */
#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

class CircleTool : public Tool {
public:
    explicit CircleTool(DrawSession& draw)
        : draw_(draw),
          aspect_(startingAspect(draw.machine.display.width(), draw.machine.display.height())) {
        showHints();
        fixShape(draw_);
    }

    // The anchor is dealt with first because redraw measures the radius from it.
    void moved() override {
        carryAnchorWithCursor(draw_);
        redraw();
    }
    void fix() override { fixShape(draw_); }
    // The hints are shown again because they include the pen state.
    void togglePen() override {
        continuous_ = !continuous_;
        fixShape(draw_);
        showHints();
    }
    void plus() override {
        aspect_ = nextAspect(aspect_, true);
        redraw();
    }
    void minus() override {
        aspect_ = nextAspect(aspect_, false);
        redraw();
    }

private:
    // No radius is stored: it is worked out from the anchor and cursor each time, so plus and
    // minus change the shape while both points stay put.
    void redraw() {
        const GraphicCursor& c = draw_.cursor;
        const double radius = circleRadius(draw_.anchorX, draw_.anchorY, c.x, c.y);
        previewShape(draw_, continuous_, [&] {
            draw_.machine.graphics.ellipse(draw_.anchorX, draw_.anchorY, radius, draw_.colour(),
                                           aspect_);
        });
    }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        // The two control codes are the left and right arrows in the PC character set.
        const std::string keys =
            draw_.mouseOn() ? std::string("mouse.") : std::string{'\x1b', '\x1a'} + " keys.";
        const std::string how =
            draw_.mouseSuspended ? " Move circle with arrow keys." : " Adjust size with  " + keys;
        showPrompt(draw_, "[Circle ]" + how + " Ellipse: +-.   ",
                   l.pen + penLabel(continuous_) + l.exit + " to exit");
    }

    DrawSession& draw_;
    double aspect_;
    bool continuous_ = false;
};

}  // namespace

std::unique_ptr<Tool> startCircle(DrawSession& draw) { return std::make_unique<CircleTool>(draw); }

}  // namespace kv
