/*
 * Draws dots of a chosen size at the cursor as a solid, outlined, patterned, random or evenly
 * spaced shape. startDot asks for the size and kind, then builds a DotTool that keeps them until
 * it ends. Moves preview the dot through previewShape, and a fix draws it for good. The size lives
 * in the session, so the next dot command offers it again.
 */
#include <cmath>

#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

constexpr int kKindFirst = 7;
constexpr int kKindLast = 21;
constexpr int kSprayFirst = 8;
constexpr int kSprayLast = 18;

enum class DotKind { kSolid, kOutline, kPattern, kRandom, kSpaced };

// The spray's random numbers: the same sequence every run, so a scripted run draws the same.
class Spray {
public:
    // The state wraps at 32 bits, and bits 8 to 23 give a value from 0 up to but not including 1.
    // From state 1 the first step gives 1103527590, whose middle bits are 50814, so the result is
    // about 0.775.
    double next() {
        state_ = state_ * 1103515245U + 12345U;
        return static_cast<double>((state_ >> 8) & 0xFFFF) / 65536.0;
    }

private:
    // Each DotTool has a Spray of its own, so every dot command starts the sequence from here.
    std::uint32_t state_ = 1;
};

class DotTool : public Tool {
public:
    DotTool(DrawSession& draw, DotKind kind, int pattern)
        : draw_(draw), kind_(kind), pattern_(pattern) {
        // Keeps the cursor further from the right edge to leave room for the dot: size 5 holds it
        // back 15 more.
        draw_.carriedWidth = 3 * draw_.dotSize;
        showHints();
        fixShape(draw_);
    }
    // The width is shared with the cursor limits, so it is cleared however the tool goes away.
    // Copying is ruled out because a dying copy would clear it while the other tool still needs
    // it.
    ~DotTool() override { draw_.carriedWidth = 0; }
    DotTool(const DotTool&) = delete;
    DotTool& operator=(const DotTool&) = delete;

    void moved() override {
        previewShape(draw_, continuous_, [&] { drawDot(); });
    }
    void fix() override {
        drawDot();
        fixShape(draw_);
    }
    void togglePen() override {
        continuous_ = !continuous_;
        fixShape(draw_);
        showHints();
    }

private:
    void drawDot() {
        pc::Graphics& g = draw_.machine.graphics;
        const double x = draw_.cursor.x;
        const double y = draw_.cursor.y;
        const int n = draw_.dotSize;
        // The reach from the centre to each side before scaling: size 5 gives 4, so the box runs
        // from x - 4f to x + 4f.
        const double h = n > 1 ? n - 1 : 0;
        const double f = draw_.f();
        const double k = draw_.k();
        const int colour = draw_.colour();
        if (n == 1) return g.filledBox(x, y, x + f, y + 1, colour);
        if (kind_ == DotKind::kRandom) {
            for (int i = 0; i < 2 * n; ++i) {
                // Two separate statements fix the order of the draws; as arguments of one call
                // their order would be open and the spray could differ between compilers.
                const double r1 = spray_.next();
                const double r2 = spray_.next();
                // The points start at the box's upper left and spread over 2n units: for size 5,
                // ten points fall from 4 units before the centre to just under 6 after it.
                g.pset(x - h * f + 2 * n * r1 * f, y - h + 2 * n * r2, colour);
            }
            return;
        }
        if (kind_ == DotKind::kSpaced) {
            const int m = static_cast<int>(std::lround(2 * n * k));
            // Odd rows start at 0 and even rows at 1, each in steps of two, which gives a
            // checkerboard.
            for (int j = 1; j <= m; ++j)
                for (int i = j % 2 == 0 ? 1 : 0; i <= m; i += 2)
                    g.pset(x - h * f + i, y - h * f + j, colour);
            return;
        }
        // The outline comes first because it is the border that stops both fills. A plain outline
        // needs nothing more.
        g.box(x - h * f, y - h * k, x + h * f, y + h * k, colour);
        if (kind_ == DotKind::kSolid) g.floodFill(x, y, colour, colour);
        if (kind_ == DotKind::kPattern) {
            g.floodFill(
                x, y,
                patternTile(fillPatterns(draw_), pattern_, colour, draw_.machine.display.mode()),
                colour);
        }
    }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        showPrompt(draw_,
                   "[Dot" + std::to_string(draw_.dotSize) + "] Move cursor to next location. " +
                       l.fix + " to fix.",
                   l.pen + (continuous_ ? "=ON-off " : "=on-OFF ") + l.exit + " to exit");
    }

    DrawSession& draw_;
    DotKind kind_;
    int pattern_;
    bool continuous_ = false;
    Spray spray_;
};

}  // namespace

std::unique_ptr<Tool> startDot(DrawSession& draw) {
    draw.dotSize = askSize(draw, "[Dot]   ", draw.dotSize, SizePalette::kDot);
    const char kind = askChoice(draw, "[Dot] Solid Dots or Pattern: ", kKindFirst, kKindLast);
    DotKind dotKind = DotKind::kOutline;
    int pattern = -1;
    if (kind == 'D') {
        const char spray = askChoice(draw, "[Dots] Random or Spaced: ", kSprayFirst, kSprayLast);
        // Any answer but S, Enter included, gives the random spray.
        dotKind = spray == 'S' ? DotKind::kSpaced : DotKind::kRandom;
    } else if (kind == 'P') {
        pattern = askFillPattern(draw, "[Dot]");
        // A negative pattern means none was chosen, and the dot falls back to an outline.
        dotKind = pattern < 0 ? DotKind::kOutline : DotKind::kPattern;
    } else if (kind == 'S' || kind == '\r') {
        dotKind = DotKind::kSolid;
    }
    return std::make_unique<DotTool>(draw, dotKind, pattern);
}

}  // namespace kv
