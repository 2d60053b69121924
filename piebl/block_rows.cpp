/*
 * Draws the blocks row by row and, within a row, from left to right, so that nearer blocks cover
 * those behind them. Each value becomes a height through the layout, and a block is painted as
 * scan lines, then a top face, then edges, with its value written last. Plain rows get a slanted
 * series title, while the tall set can stack several memories in one row with a legend. Titles and
 * period labels are written on text row 1 and copied from there pixel by pixel, so the period
 * labels come last and clear that row.
 */
#include <cmath>

#include "piebl/block_drawing.h"
#include "piebl/chart_screen.h"

namespace kv {

namespace {

namespace ns = number_setting;

constexpr int kLastFiledMemory = 11;
constexpr int kHighestEgaColour = 15;
constexpr int kFirstLightColour = 9;

int rounded(double x) { return static_cast<int>(std::lround(x)); }

// Cycles through 9 to 15: 14 gives 15, and 15 gives 9.
int nextLightColour(int colour) {
    return colour + 1 > kHighestEgaColour ? kFirstLightColour : colour + 1;
}

bool valuesOnBlocks(const SharedState& s) { return s.settingNumbers[ns::kValueLabels] == 1; }

// Only the memories the data file keeps are charted; the undo and work memories never are.
const DataMemory* chartedMemory(const SharedState& s, int memory) {
    if (memory < 0 || memory > kLastFiledMemory) return nullptr;
    return &s.bank.memories[static_cast<std::size_t>(memory)];
}

Single valueOf(const DataMemory& memory, int point) {
    // Values are numbered from 1; a point outside the memory, which panning can reach, counts as
    // 0.
    return point >= 1 && point <= kMaxPoints ? memory.values[static_cast<std::size_t>(point)] : 0;
}

// The block's value on its front face; one row higher when the face is lower than a character.
void valueOnBlock(BlockDrawing& chart, Single value, double x, double y, double faceHeight) {
    const double c = chart.layout.c;
    // A face too low to hold a character gets its value two thirds of a character higher, partly
    // over the top face.
    if (faceHeight < c) y -= rounded(2 * c / 3);
    xorText(chart.session, rounded(x + 8), rounded(y), signedText(value));
}

// Copies the pixels of row 1's first `width` x `height` cells to where `place` puts them.
template <typename Place>
void copyRowOne(BlockDrawing& chart, int width, int height, Place place) {
    // Both limits are inclusive, so a width of 8 copies nine columns. Unlit pixels are copied as 0
    // as well, which wipes the background under the slanted text.
    for (int a = 0; a <= width; ++a) {
        for (int z = 0; z <= height; ++z) {
            const auto [x, y] = place(a, z);
            chart.graphics().pset(rounded(x), rounded(y), chart.cellPixel(a, z));
        }
    }
}

void tallBlock(BlockDrawing& chart, double x, double b, int h, Single value) {
    const BlockLayout& l = chart.layout;
    const double d = l.depth;
    const double w = 160.0 / l.points;
    const int c = chart.colour;
    // Each pass draws one slanted line of the left face and goes on with one level line of the
    // front face. Both ends are included, so a height of 0 still shows one line and 27 gives 28.
    for (double q = b; q >= b - h; --q) {
        chart.toggle ^= 1;
        // The left face is shaded by alternating lines: colour 15 alternates with 7, and a colour
        // below 8 with 0. The toggle is not reset between blocks, so an odd number of lines makes
        // the next block begin with the other shade.
        chart.line(x, q, x + d, q + d, std::max(0, c - 8 * chart.toggle));
        chart.lineTo(x + d + w + 10, q + d, c);
    }
    const double top = b - h - 1;
    // Continues from the front face's upper right corner to trace the top face's right and back
    // edges; a call that moves the last point in between would misplace them.
    chart.lineTo(rounded(x + w + 9), rounded(top + 1), c);
    chart.lineTo(rounded(x), rounded(top + 1), c);
    // The top face is filled by parallel slanted lines, one for each pixel column of the back
    // edge.
    for (int u = rounded(x); u <= rounded(x + w + 8); ++u)
        chart.line(u, top, u + d + 0.5, top + d + 1, c);

    const int edge = rounded(chart.session.state.egaBackground);
    const double y1 = rounded(b + d + 1);
    const double y2 = rounded(b + 1);
    const double t = rounded(top + d);
    // The edges go on after the faces, in the background colour, so that touching blocks of one
    // colour stay distinct. It is one unbroken path, each lineTo starting where the last one
    // ended.
    chart.line(x + d, y1, x + d, t + 1, edge);
    chart.lineTo(x + d + w + 10, t + 1, edge);
    chart.lineTo(x + w + 10, top, edge);
    chart.lineTo(x - 1, top, edge);
    chart.lineTo(x + d, t + 1, edge);
    chart.lineTo(rounded(x + d + w + 10), t + 1, edge);
    chart.lineTo(rounded(x + d + w + 10), y1, edge);
    chart.lineTo(x + d, y1, edge);
    chart.lineTo(x - 1, y2, edge);
    chart.lineTo(x - 1, top, edge);
    if (valuesOnBlocks(chart.session.state))
        valueOnBlock(chart, value, x + d - 14, t + l.v, y1 - t + 2);
}

void shortBlock(BlockDrawing& chart, double x, double b, int h, Single value) {
    const BlockLayout& l = chart.layout;
    const SharedState& s = chart.session.state;
    const double w = 80.0 * l.k / l.points;
    // The side runs dk pixels across and e down: 8 points with k 2 give a depth of 6, so 12 across
    // and 8 down.
    const double e = l.depth + l.points / 4.0;
    const double dk = l.depth * l.k;
    const int c = chart.colour;
    for (double q = b; q >= b - h; --q) {
        chart.line(x, q, x + dk, q + e, 0);
        chart.lineTo(x + dk + w, q + e, c);
    }
    const double top = b - h - 1;
    const double y1 = rounded(b + e);
    const double y2 = rounded(b + 1);
    chart.lineTo(x + w - 1, top, c);
    chart.lineTo(x, top, c);
    // Outlines the left face in the block's colour, because the pattern fill below stops only at
    // that colour.
    chart.line(x, top, x, y2 - 1, c);
    chart.lineTo(rounded(x + dk), y2 + l.depth + l.points / 4.0 - 1, c);
    for (int u = rounded(x); u <= rounded(x + w); ++u) chart.line(u, top, u + dk, top + e, c);
    chart.line(x + dk + 2, top + e, x + dk + w - 1, top + e, 0);
    if (!isEga(s)) {
        chart.graphics().floodFill(rounded(x + dk) - 2, b + 1,
                                   patternTile(chart.session.patterns, *patternIndex('P'), c,
                                               chart.session.machine.display.mode()),
                                   c);
    }
    // The separating edges in colour 0 are drawn only on screens wider than 320 pixels.
    if (s.screenMaxX > 319) {
        chart.line(x + dk + w + 1, y1, x + dk + w + 1, top + e, 0);
        chart.lineTo(x + w, top, 0);
        chart.lineTo(x - 1, top, 0);
        chart.lineTo(x - 1, y2, 0);
    }
    const double labelY = rounded(top + e + 2);
    if (valuesOnBlocks(s)) valueOnBlock(chart, value, x + dk - 16, labelY, y1 - labelY + 3);
}

// The title of a series at the start of its row, slanted like the floor's side edges.
void seriesTitle(BlockDrawing& chart, const std::string& title, double b) {
    const BlockLayout& l = chart.layout;
    const double length = static_cast<double>(title.size());
    const double half = l.series * l.pitch / 2;
    chart.showOnRowOne(title);
    if (l.tall) {
        // This is the slope of the floor's side edge in drawTallRoom, which drops 34 * series - 3
        // over half a pitch per series. One series with a pitch of 65 gives 31 / 32.5, about 0.95.
        // A change to the room's floor must be repeated here.
        const double slope = (34.0 * l.series - 3) / half;
        copyRowOne(chart, static_cast<int>(8 * length + 8), 13, [&](int a, int z) {
            // Adding z to x leans the letters to the right going down. Taking off 8 pixels per
            // character makes titles of different lengths end at the same distance from the
            // floor's edge.
            return std::pair{
                a + z + (b - l.frameBase - 156) / slope + 100 - 8 * length - l.points + 5, z + b};
        });
    } else {
        // The same rule for the short room, whose floor edge drops 20 * series - 2.
        const double slope = (20.0 * l.series - 2) / half;
        copyRowOne(chart, static_cast<int>(8 * length), 7, [&](int a, int z) {
            return std::pair{a + z + 8 * (6 * l.k - length) + 9.0 * l.k +
                                 (b - l.frameBase - 90) / slope - l.points + 5,
                             z + b + l.k};
        });
    }
}

// The period labels run down and to the right from the floor's front edge, below their points.
void periodLabels(BlockDrawing& chart) {
    const BlockLayout& l = chart.layout;
    const SharedState& s = chart.session.state;
    const double half = l.series * l.pitch / 2;
    for (int i = 0; i < l.points; ++i) {
        const std::string label = blockPointLabel(chart.periodLabels, s, l, i);
        // The blanks matter in the tall set, where the copy reaches one cell past the label.
        chart.showOnRowOne(label + (l.tall ? "   " : "    "));
        const double length = static_cast<double>(label.size());
        if (l.tall) {
            copyRowOne(chart, static_cast<int>(8 * length + 7), 14, [&](int a, int z) {
                // Moving along the text goes right and down together, while moving down within a
                // letter goes left, so the label runs diagonally.
                return std::pair{a - z + l.pitch * i + half + 126, a + chart.floorFront + 2};
            });
            continue;
        }
        // Each pixel is doubled across on 80 columns, where pixels are half as wide.
        for (int widen = 0; widen < (s.textColumns == 80 ? 2 : 1); ++widen) {
            copyRowOne(chart, static_cast<int>(8 * length), 7, [&](int a, int z) {
                return std::pair{l.k * (14 - z + a) + l.pitch * i + 48.0 * l.k + half + widen,
                                 chart.floorFront + a + 2};
            });
        }
    }
    chart.showOnRowOne("");
}

// The legend entry of a stacked layer; none goes past the screen's right edge.
void legendEntry(BlockDrawing& chart, const std::string& title, double& g) {
    const SharedState& s = chart.session.state;
    const int column = rounded(g / 8 + 16);
    // An entry that does not fit leaves g unchanged, so the later ones are dropped too.
    if (g + 113 > s.screenMaxX || column > s.textColumns) return;
    chart.graphics().filledBox(g + 96, 56, g + 113, 70, chart.colour);
    chart.session.machine.text.putText(5, column, title);
    // Moves on by the title's width plus 40 pixels for the box and gaps: after a five-letter title
    // the next box starts at 176 instead of 96.
    g += 8.0 * static_cast<double>(title.size()) + 40;
}

}  // namespace

void drawTallRows(BlockDrawing& chart) {
    const BlockLayout& l = chart.layout;
    const SharedState& s = chart.session.state;
    const int startColour = chart.colour;
    int legendEntries = 0;
    double g = 0;
    // Row 0 stands at the back wall, so counting upwards paints from back to front.
    for (int r = 0; r < l.series; ++r) {
        const DataMemory* series = chartedMemory(s, l.firstMemory + r);
        if (series == nullptr) break;
        double x = l.startX(r);
        for (int i = 1; i <= l.points; ++i) {
            if (l.layers == 0) {
                if (i > 1) x += l.pitch;
                const Single value = valueOf(*series, l.pan + i);
                if (const auto h = l.height(value, 0))
                    tallBlock(chart, x, l.baseLine(r), *h, value);
                continue;
            }
            double b = l.baseLine(r);
            for (int j = 0; j < l.layers; ++j) {
                const DataMemory* layer = chartedMemory(s, l.firstMemory + j);
                if (layer == nullptr) break;
                const Single value = valueOf(*layer, l.pan + i);
                const auto h = l.height(value, j);
                // A layer below the axis's low end finishes this point's stack, and the layers
                // above it are not drawn.
                if (!h) break;
                // The stack as a whole stays within the wall.
                const int room = static_cast<int>(b - (l.baseLine(r) - l.wallHeight()));
                if (room <= 0) break;
                const int shown = std::min(*h, room);
                tallBlock(chart, x, b, shown, value);
                b = b - shown - 1;
                if (legendEntries < l.layers) {
                    legendEntry(chart, layer->title, g);
                    ++legendEntries;
                }
                chart.colour = nextLightColour(chart.colour);
            }
            x += l.pitch;
            // Starting again at the same colour gives a layer one colour at every point, even
            // after a stack that ended early.
            chart.colour = startColour;
        }
        if (isEga(s) && s.monochromeDisplay == 0) chart.colour = nextLightColour(chart.colour);
        if (l.layers == 0) seriesTitle(chart, series->title, l.baseLine(r));
    }
    periodLabels(chart);
}

void drawShortRows(BlockDrawing& chart) {
    const BlockLayout& l = chart.layout;
    const SharedState& s = chart.session.state;
    for (int r = 0; r < l.series; ++r) {
        const DataMemory* series = chartedMemory(s, l.firstMemory + r);
        if (series == nullptr) break;
        double x = l.startX(r);
        for (int i = 1; i <= l.points; ++i) {
            if (i > 1) x += l.pitch;
            const Single value = valueOf(*series, l.pan + i);
            if (const auto h = l.height(value, 0)) shortBlock(chart, x, l.baseLine(r), *h, value);
        }
        // Only a colour screen narrower than 639 changes colour from row to row, going 1, 2, 3 and
        // back to 1; elsewhere the rows share one colour.
        if (s.monochromeDisplay == 0 && s.screenMaxX < 639) {
            chart.colour = chart.colour + 1 > 3 ? 1 : chart.colour + 1;
        }
        seriesTitle(chart, series->title, l.baseLine(r));
    }
    periodLabels(chart);
}

}  // namespace kv
