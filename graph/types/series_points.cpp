/*
 * Draws one series by walking its points from the map's first one to the memory's count. A point
 * is mapped to a pixel column and row and drawn in its shape, then gets its tick and texts. When
 * drawPoint returns no edges, the walk leaves out that point's record, tick and texts as well. The
 * edges are kept in canvas.drawing.points, where later columns of the same group read them, so a
 * group's series must be drawn in slot order. The first and last points noted on the way form the
 * returned trace.
 */
#include "graph/types/series_points.h"

#include <algorithm>
#include <cmath>

#include "graph/labels/pixel_text.h"
#include "graph/types/column_shapes.h"
#include "graph/types/point_position.h"
#include "graph/types/point_texts.h"

namespace kv {

namespace {

// The left edge of a symbol lies this far left of its point.
constexpr int kSymbolOffset = 11;
// The 320x200 tile bubbles are filled with on CGA-class adapters.
constexpr std::array<std::uint8_t, 3> kBubbleTile{149, 101, 89};

// Sticks, steps and columns get no tick, and no shape gets one when the X labels are not at
// position 1 or the data type is negative.
bool getsTick(const GraphCanvas& canvas, PointShape shape) {
    const bool marked =
        shape == PointShape::kLine || shape == PointShape::kDot || shape == PointShape::kTickOnly;
    return marked && canvas.options.xLabelPosition == 1 && canvas.state.dataType >= 0;
}

void drawBubble(GraphCanvas& canvas, int x, int y, int radius) {
    pc::Graphics& g = canvas.machine.graphics;
    const SharedState& s = canvas.state;
    const int outline = colourNumber(s.egaForeground);
    // The disc is cleared to 0 before the outline is drawn, so nothing left inside it in the
    // outline's colour can stop the flood fill short.
    g.filledEllipse(x, y, radius, 0);
    g.ellipse(x, y, radius, outline);
    if (isEga(s)) {
        g.floodFill(x, y, canvas.seriesColour(), outline);
    } else {
        g.floodFill(x, y, pc::Tile::fromBytes(canvas.machine.display.mode(), kBubbleTile), outline);
    }
}

void drawDot(GraphCanvas& canvas, const DotLook& dot, int x, int y) {
    pc::Graphics& g = canvas.machine.graphics;
    const int colour = canvas.seriesColour();
    switch (dot.kind) {
        case DotKind::kPixel: g.pset(x, y, colour); break;
        case DotKind::kCircle:
            // The fill is bounded by its own colour, so the centre is set to 0 first: a centre
            // already in that colour would end the fill at once.
            g.pset(x, y, 0);
            g.ellipse(x, y, dot.radius, colour);
            g.floodFill(x, y, colour, colour);
            break;
        case DotKind::kSymbol: {
            // Half a text cell up centres the symbol on the point's row.
            const int half = canvas.machine.text.cellHeight() / 2;
            drawPixelText(canvas.machine, x - kSymbolOffset, y - half, std::string(1, dot.symbol),
                          colour);
            break;
        }
        case DotKind::kBubble: drawBubble(canvas, x, y, dot.radius); break;
    }
}

// One series' walk over its points.
class SeriesWalk {
public:
    // The joiner takes its zero row from map_, so map_ must stay declared before joiner_. The
    // style is held by reference and has to outlive the walk.
    SeriesWalk(GraphCanvas& canvas, int memory, const SeriesStyle& style)
        : canvas_(canvas),
          memory_(canvas.memory(memory)),
          style_(style),
          map_(canvas, memory),
          joiner_(canvas.machine, style.line, style.zeros, map_.zeroRow(),
                  canvas.layout().leftPixel),
          texts_(canvas, memory, style.labelValues, style.xLabels,
                 style.valueLabels && canvas.options.valueLabels &&
                     style.shape != PointShape::kTickOnly) {}

    SeriesTrace run() {
        // Points count from 1, in the memory's values as in canvas.drawing.points. The spans in
        // the style count from 0, hence the i - 1 where they are read.
        const int count = std::clamp(static_cast<int>(std::lround(memory_.count)), 0, kMaxPoints);
        for (int i = map_.firstPoint(); i <= count; ++i) {
            const std::optional<int> x = map_.xOf(i);
            if (!x) continue;
            const Single value = memory_.values[static_cast<std::size_t>(i)];
            const int y = map_.rowOf(value);
            // Set before drawPoint, because a stacked column replaces it with the top of its
            // stack.
            textRow_ = y;
            const std::optional<PointEdges> edges = drawPoint(i, *x, y);
            if (!edges) continue;
            canvas_.drawing.points[static_cast<std::size_t>(i)] = *edges;
            if (getsTick(canvas_, style_.shape)) tick(*x);
            texts_.write(i, *edges, textRow_);
        }
        if (style_.backToZeroLine && trace_.last) {
            drawSegment(canvas_.machine, *trace_.last, {trace_.last->x, map_.zeroRow()},
                        style_.line);
        }
        return trace_;
    }

private:
    // Called only for points that were drawn, so a trace with no first point means that nothing
    // has been drawn yet.
    void note(pc::Point point) {
        if (!trace_.first) trace_.first = point;
        trace_.last = point;
    }

    void tick(int x) {
        const GraphLayout& layout = canvas_.layout();
        canvas_.machine.graphics.line(x, layout.bottomPixel + 1, x,
                                      layout.bottomPixel + 3 * canvas_.state.verticalScale,
                                      canvas_.drawingColour());
    }

    std::optional<PointEdges> drawPoint(int i, int x, int y) {
        pc::Graphics& g = canvas_.machine.graphics;
        const int colour = canvas_.seriesColour();
        const int zero = map_.zeroRow();
        switch (style_.shape) {
            case PointShape::kLine:
                // This relies on note running after the switch: the trace is still empty only
                // while the first point is being drawn.
                if (style_.fromZeroLine && !trace_.first)
                    drawSegment(canvas_.machine, {x, zero}, {x, y}, style_.line);
                joiner_.add({x, y});
                break;
            case PointShape::kDot:
                // A dot on the top row, where values too high for the graph are clamped, is
                // dropped with its tick, texts and trace.
                if (y == map_.topRow()) return std::nullopt;
                drawDot(canvas_, dotAt(i), x, y);
                break;
            case PointShape::kStick:
                // A half width of 0 gives one line, 1 gives three.
                for (int dx = -style_.stickHalfWidth; dx <= style_.stickHalfWidth; ++dx)
                    g.line(x + dx, y, x + dx, zero, colour);
                break;
            case PointShape::kStep: {
                // A step is one point pitch wide, but never reaches out of the graph.
                const GraphLayout& layout = canvas_.layout();
                // A point pitch is 8 pixels per unit of spacing. With a spacing of 2 the half is
                // 8, so a point at x = 100 runs from 92 to 108.
                const int half = 4 * canvas_.drawing.pointSpacing;
                const int from = std::max(x - half, layout.leftPixel);
                const int to = std::min(x + half, layout.rightPixel);
                if (trace_.last) {
                    // The riser starts where the previous flat ended. After a point at 100, one at
                    // 116 with a half of 8 has both end and from at 108, which makes the riser
                    // vertical.
                    const int end = std::min(trace_.last->x + half, layout.rightPixel);
                    drawSegment(canvas_.machine, {end, trace_.last->y}, {from, y}, style_.line);
                }
                drawSegment(canvas_.machine, {from, y}, {to, y}, style_.line);
                break;
            }
            case PointShape::kColumn: return column(i, x, y);
            case PointShape::kPixel: g.pset(x, y, colour); break;
            case PointShape::kRangeBar: {
                const auto index = static_cast<std::size_t>(i - 1);
                // A point without a high gets a bar of no height, a mark three pixels wide on its
                // own row.
                const int high = index < style_.highs.size() ? map_.rowOf(style_.highs[index]) : y;
                for (int dx = -1; dx <= 1; ++dx) g.line(x + dx, high, x + dx, y, colour);
                break;
            }
            case PointShape::kCloseTick: g.line(x - 4, y, x + 4, y, colour); break;
            case PointShape::kTickOnly: break;
        }
        note({x, y});
        return PointEdges{x, x};
    }

    DotLook dotAt(int i) const {
        DotLook dot = style_.dot;
        if (dot.kind == DotKind::kBubble) dot.radius = bubbleRadius(style_.bubbles, i);
        return dot;
    }

    // A plain column runs from the zero line to its value's row. A stacked one runs from the row
    // of the sum below it to the row of that sum plus its value: 20 on a base of 30 spans the rows
    // of 30 and 50.
    std::optional<PointEdges> column(int i, int x, int y) {
        const ColumnLook& look = style_.column;
        const auto index = static_cast<std::size_t>(i - 1);
        int base = map_.zeroRow();
        int top = y;
        if (!look.base.empty()) {
            const Single below = index < look.base.size() ? look.base[index] : Single{0};
            const Single value = memory_.values[static_cast<std::size_t>(i)];
            const int highest = static_cast<int>(std::lround(20 * canvas_.state.verticalScale));
            base = map_.rowOf(below);
            // Rows grow downwards, so the larger row keeps the stack from rising above row 20
            // times the vertical scale.
            top = std::max(map_.rowOf(below + value), highest);
            // Without this, a zero layer on a stack already above that limit would get a top lower
            // than its base.
            if (value == 0) top = base;
        }
        const std::optional<ColumnBox> box = columnBoxAt(canvas_, look, x, top, base);
        if (!box) return std::nullopt;
        textRow_ = top;
        drawColumn(canvas_, look, *box, map_.zeroRow());
        note({box->right, y});
        // A group's X label stands under the whole group.
        const int left =
            look.slot > 0 ? canvas_.drawing.points[static_cast<std::size_t>(i)].left : box->left;
        // The left edge of the first slot is handed on while the right edge moves with each slot,
        // so the stored edges widen to span the group.
        return PointEdges{left, box->right};
    }

    GraphCanvas& canvas_;
    const DataMemory& memory_;
    const SeriesStyle& style_;
    PointMap map_;
    LineJoiner joiner_;
    PointTexts texts_;
    SeriesTrace trace_;
    // The row the point's texts stand by: its value's, or the top of its stack.
    int textRow_ = 0;
};

}  // namespace

SeriesTrace drawSeriesPoints(GraphCanvas& canvas, int memory, const SeriesStyle& style) {
    return SeriesWalk(canvas, memory, style).run();
}

}  // namespace kv
