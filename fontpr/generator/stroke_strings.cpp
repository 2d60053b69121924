#include "fontpr/generator/stroke_strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kv::fontgen {

namespace {

// The Hershey units of the top of a capital, measured from the glyph's centre line.
constexpr int kCapitalTop = -12;
// The cell row of the top of a capital; the row above is for accents and brackets.
constexpr int kCapitalRow = 1;

struct CellPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPoint&, const CellPoint&) = default;
};

CellPoint inCell(HersheyPoint p, const CellLayout& cell) {
    const double centre = (cell.width - 1) / 2.0;
    const auto x = static_cast<int>(std::lround(centre + p.x * cell.xScale));
    const auto y = static_cast<int>(std::lround(kCapitalRow + (p.y - kCapitalTop) * cell.yScale));
    return {std::clamp(x, 0, cell.width - 1), std::clamp(y, 0, cell.height - 1)};
}

// True when c carries on from b in the direction a-b went, so b is no corner.
bool goesOn(CellPoint a, CellPoint b, CellPoint c) {
    const int ux = b.x - a.x;
    const int uy = b.y - a.y;
    const int vx = c.x - b.x;
    const int vy = c.y - b.y;
    return ux * vy == uy * vx && ux * vx + uy * vy > 0;
}

std::string signedNumber(int n) { return (n < 0 ? "-" : "+") + std::to_string(std::abs(n)); }

// One move by (dx, dy): a compass letter where the direction is one of the eight, else M.
std::string move(int dx, int dy) {
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (dx == 0 && dy != 0) return (dy < 0 ? "U" : "D") + std::to_string(n);
    if (dy == 0 && dx != 0) return (dx < 0 ? "L" : "R") + std::to_string(n);
    if (dx == dy && dx != 0) return (dx > 0 ? "F" : "H") + std::to_string(n);
    if (dx == -dy && dx != 0) return (dx > 0 ? "E" : "G") + std::to_string(n);
    return "M" + signedNumber(dx) + "," + signedNumber(dy);
}

}  // namespace

std::string strokeString(const HersheyGlyph& glyph, const CellLayout& cell) {
    std::string commands;
    CellPoint pen{};
    for (const auto& stroke : glyph.strokes) {
        std::vector<CellPoint> points;
        for (const HersheyPoint& p : stroke) {
            const CellPoint point = inCell(p, cell);
            if (!points.empty() && points.back() == point) continue;
            if (points.size() >= 2 && goesOn(points[points.size() - 2], points.back(), point)) {
                points.back() = point;
            } else {
                points.push_back(point);
            }
        }
        if (points.front() != pen || commands.empty()) {
            commands += "B" + move(points.front().x - pen.x, points.front().y - pen.y);
        }
        pen = points.front();
        if (points.size() == 1) commands += "M+0,+0";
        for (std::size_t i = 1; i < points.size(); ++i) {
            commands += move(points[i].x - pen.x, points[i].y - pen.y);
            pen = points[i];
        }
    }
    return commands;
}

}  // namespace kv::fontgen
