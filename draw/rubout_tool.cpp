/*
 * Clears parts of the picture by painting them in colour 0. One key chooses the way: the border
 * strips are cleared at once and leave no tool, while the eraser and the area tool stay to follow
 * the cursor. The eraser keeps its outline off the picture by restoring the undo copy before it
 * draws, so whatever is rubbed out must go into that copy at once or the next restore would bring
 * it back.
 */
#include "draw/cursor_moves.h"
#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

// Columns of the first letters of the first and last choices in the prompt: in "[Rubout]
// Fixed_area Eraser Border" the F stands at column 10 and the B at 28. A changed prompt text needs
// these changed with it.
constexpr int kKindFirst = 10;
constexpr int kKindLast = 28;
constexpr int kAreaFirst = 11;
constexpr int kAreaLast = 30;

void clearBorderStrips(DrawSession& draw) {
    pc::Graphics& g = draw.machine.graphics;
    const double bottom = 199 * draw.k();
    // Each strip runs the full height and reaches 2 units in from its edge: with maxX 319 the
    // right one spans 317 to 319.
    g.filledBox(0, 0, 2, bottom, 0);
    g.filledBox(draw.maxX(), 0, draw.maxX() - 2, bottom, 0);
}

class EraserTool : public Tool {
public:
    explicit EraserTool(DrawSession& draw) : draw_(draw) {
        showHints();
        // The copy must exist before the first outline is drawn, because every later move restores
        // it to remove the outline.
        fixShape(draw_);
        moved();
    }

    void moved() override {
        if (continuous_) {
            erase();
            return;
        }
        previewShape(draw_, false, [&] {
            const auto [x1, y1, x2, y2] = square();
            draw_.machine.graphics.box(x1, y1, x2, y2,
                                       static_cast<int>(draw_.state.drawing.cursorColour));
        });
    }
    void fix() override { erase(); }
    void togglePen() override {
        continuous_ = !continuous_;
        fixShape(draw_);
        showHints();
    }
    void end() override { draw_.undo.restore(draw_.machine.display); }

private:
    struct Square {
        double x1, y1, x2, y2;
    };
    Square square() const {
        // Sizes 0 and 1 both give a reach of 0, the cursor's point alone. Size 5 gives 4, so with
        // f and k at 1 and the cursor at x 100 the square runs from 96 to 104.
        const double h = draw_.eraserSize > 1 ? draw_.eraserSize - 1 : 0;
        const GraphicCursor& c = draw_.cursor;
        return {c.x - h * draw_.f(), c.y - h * draw_.k(), c.x + h * draw_.f(), c.y + h * draw_.k()};
    }
    void erase() {
        // The outline goes first; the cleared square is then copied, so that later restores keep
        // it.
        draw_.undo.restore(draw_.machine.display);
        const auto [x1, y1, x2, y2] = square();
        draw_.machine.graphics.filledBox(x1, y1, x2, y2, 0);
        fixShape(draw_);
    }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        const std::string how = continuous_
                                    ? "[Eraser] Move cursor continuously  to rubout. "
                                    : "[Eraser] Move cursor and use " + l.fix + " to rubout. ";
        showPrompt(draw_, how, l.pen + penLabel(continuous_) + l.exit + " to exit");
    }

    DrawSession& draw_;
    bool continuous_ = false;
};

// Fixed area: the first corner is marked; fixing the second asks what to clear.
class AreaTool : public Tool {
public:
    explicit AreaTool(DrawSession& draw) : draw_(draw) {
        draw_.machine.graphics.pset(draw_.anchorX, draw_.anchorY, draw_.colour());
        const DrawLabels& l = draw_.labels;
        showPrompt(draw_, "[Rubout] Locate other corner of area ",
                   "with " + l.move + " then press " + l.fix);
    }

    void fix() override {
        pc::Graphics& g = draw_.machine.graphics;
        const double x = draw_.cursor.x;
        const double y = draw_.cursor.y;
        const double x0 = draw_.anchorX;
        const double y0 = draw_.anchorY;
        const char what =
            askChoice(draw_, "[Rubout]  Area  Block  Line  Screen", kAreaFirst, kAreaLast);
        clearPromptRows(draw_);
        if (what == 'L') g.line(x, y, x0, y0, 0);
        if (what == 'B') g.filledBox(x, y, x0, y0, 0);
        if (what == 'A') {
            g.floodFill(x, y, 0, 3);
            g.floodFill(x, y, 0, 0);
        }
        if (what == 'S') g.filledBox(0, 0, draw_.maxX(), 199 * draw_.k(), 0);
        fixShape(draw_);
        // The anchor is unchanged and the cursor goes back to it, so the next area is again
        // measured from the same first corner.
        draw_.cursor.x = x0;
        draw_.cursor.y = y0;
        showPrompt(draw_, "[Rubout] Locate other corner of area ",
                   "with " + draw_.labels.move + " then press " + draw_.labels.fix);
    }

private:
    DrawSession& draw_;
};

}  // namespace

std::unique_ptr<Tool> startRubout(DrawSession& draw) {
    const char kind = askChoice(draw, "[Rubout] Fixed_area Eraser Border", kKindFirst, kKindLast);
    if (kind == 'B') {
        clearBorderStrips(draw);
        return nullptr;
    }
    // Only B and F are tested for; another answer that comes back goes on to the eraser. Its size
    // is kept in the session and offered the next time.
    if (kind == 'F') return std::make_unique<AreaTool>(draw);
    draw.eraserSize = askSize(draw, "[Eraser]", draw.eraserSize, SizePalette::kDot);
    return std::make_unique<EraserTool>(draw);
}

}  // namespace kv
