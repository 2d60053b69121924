/*
 * Draws a plot either as an indexed raster or as SVG text, both starting from the view that
 * `viewOf` computes. In the raster path a canvas maps plotter units to pixels through that view
 * and stores pen colour indices, clipping whatever falls outside. Both paths draw fills first,
 * then strokes, then labels, so later kinds cover earlier ones.
 */
#include "render/plot_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pc/raster/line_points.h"
#include "pc/text/glyphs.h"

namespace kv::render {

namespace {

// Limits the longer side of the scaled plot; with the extra edge pixel a picture is at most 4001
// pixels wide or high.
constexpr int kLargestSide = 4000;
constexpr int kPens = 8;
constexpr pc::Rgb kPenColours[kPens + 1] = {{255, 255, 255}, {0, 0, 0},     {200, 0, 0},
                                            {0, 150, 0},     {0, 0, 200},   {180, 0, 180},
                                            {0, 160, 160},   {230, 120, 0}, {120, 70, 20}};

// Pixels hold palette indices and start at 0, the paper. The canvas keeps a reference to the view,
// which must therefore outlive it.
class Canvas {
public:
    explicit Canvas(const PlotView& view) : view_(view) {
        frame_.width = view.width;
        frame_.height = view.height;
        frame_.indices.assign(static_cast<std::size_t>(view.width) * view.height, 0);
        frame_.colours = kPens + 1;
        std::copy(std::begin(kPenColours), std::end(kPenColours), frame_.palette.begin());
    }

    pc::Point at(PlotPoint p) const {
        // Clamping comes before rounding so that a point far off the paper still fits an int.
        return {static_cast<int>(std::lround(std::clamp(view_.x(p), -1e6, 1e6))),
                static_cast<int>(std::lround(std::clamp(view_.y(p), -1e6, 1e6)))};
    }

    void set(int x, int y, int colour) {
        if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return;
        frame_.indices[static_cast<std::size_t>(y) * frame_.width + x] =
            static_cast<std::uint8_t>(colour);
    }

    // The block of pixels from (left, top) down and right, as much of it as is on the canvas.
    void block(int left, int top, int width, int height, int colour) {
        // Clipping the ranges first keeps a large or distant block cheap: left -3 and width 5
        // visit only columns 0 and 1.
        const int x1 = std::max(left, 0), x2 = std::min(left + width, frame_.width);
        const int y1 = std::max(top, 0), y2 = std::min(top + height, frame_.height);
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) set(x, y, colour);
        }
    }

    void line(PlotPoint a, PlotPoint b, int colour) {
        pc::forEachLinePoint(at(a), at(b), frame_.width, frame_.height,
                             [&](pc::Point p, auto) { set(p.x, p.y, colour); });
    }

    // Even-odd fill of the outline, a scan line at each pixel centre.
    void fill(const std::vector<PlotPoint>& outline, int colour) {
        // With no points there would be no top or bottom element to dereference below.
        if (outline.empty()) return;
        auto [top, bottom] =
            std::minmax_element(outline.begin(), outline.end(),
                                [&](auto& a, auto& b) { return view_.y(a) < view_.y(b); });
        // The limits keep the casts in range and empty the loop for an outline off the canvas: one
        // wholly above it, with its bottom at -5, gives `last` = -1.
        const int first = std::max(0, static_cast<int>(std::clamp(view_.y(*top), -1.0, 1e6)));
        const int last =
            std::min(frame_.height - 1, static_cast<int>(std::clamp(view_.y(*bottom), -1.0, 1e6)));
        for (int y = first; y <= last; ++y) {
            const double yc = y + 0.5;
            std::vector<double> crossings;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const double ax = view_.x(outline[i]), ay = view_.y(outline[i]);
                const auto& nextPoint = outline[(i + 1) % outline.size()];
                const double bx = view_.x(nextPoint), by = view_.y(nextPoint);
                // Counting an end on the scan line as above it makes a shared corner count
                // consistently, and skips level edges, so the division is never by zero. An edge
                // from (10, 2) to (14, 6) crosses yc = 3.5 at 10 + 1.5 × 4 / 4 = 11.5.
                if ((ay <= yc) != (by <= yc))
                    crossings.push_back(ax + (yc - ay) * (bx - ax) / (by - ay));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // A pixel is filled when its centre lies between the two crossings: 2.2 and 5.7
                // give ceil(1.7) = 2 to floor(5.2) = 5.
                const int x1 = static_cast<int>(std::ceil(std::max(crossings[i] - 0.5, 0.0)));
                const int x2 = static_cast<int>(
                    std::floor(std::min(crossings[i + 1] - 0.5, frame_.width - 1.0)));
                for (int x = x1; x <= x2; ++x) set(x, y, colour);
            }
        }
    }

    // Moves the frame out, so the canvas must not be drawn on afterwards.
    pc::IndexedFrame take() { return std::move(frame_); }

private:
    const PlotView& view_;
    pc::IndexedFrame frame_;
};

// Works in plotter units with y upwards, turning each glyph pixel about the label's point;
// `Canvas::at` then scales it and flips y.
void drawLabel(Canvas& canvas, const PlotView& view, const PlotLabel& label) {
    const double c = std::cos(label.angle * std::numbers::pi / 180);
    const double s = std::sin(label.angle * std::numbers::pi / 180);
    const int colour = penColourIndex(label.pen);
    // Each lit glyph pixel becomes a small block; at least one pixel so small text shows, and
    // no larger than the canvas however large the label's size.
    const auto blockSide = [&view](double units) {
        // An eighth of the character's side in pixels: 240 units at scale 0.1 give 3, and 20 units
        // give 0.25, raised to 1.
        return static_cast<int>(std::clamp(std::round(units / 8 * view.scale), 1.0,
                                           static_cast<double>(kLargestSide + 1)));
    };
    const int blockW = blockSide(label.width);
    const int blockH = blockSide(label.height);
    for (std::size_t i = 0; i < label.text.size() && i < 4096; ++i) {
        const pc::CellRows rows = pc::glyphRows(static_cast<std::uint8_t>(label.text[i]), 8, {});
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if ((rows[row] >> (7 - column) & 1) == 0) continue;
                // Characters advance by one and a half widths, so half a width stays clear between
                // cells.
                const double dx =
                    1.5 * label.width * static_cast<double>(i) + label.width * column / 8;
                // Row 7, the lowest, gets height 0, which puts the bottom of the cell on the
                // label's point.
                const double dy = label.height * (7 - row) / 8;
                const pc::Point p =
                    canvas.at({label.at.x + dx * c - dy * s, label.at.y + dx * s + dy * c});
                // `block` grows downwards, so its top is moved up to make `p` the bottom row: p.y
                // = 50 with a height of 3 covers rows 48 to 50.
                canvas.block(p.x, p.y - blockH + 1, blockW, blockH, colour);
            }
        }
    }
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string hex(pc::Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

// Each byte still shows as one character, which the text length computed from `label.text.size()`
// relies on. Bytes from 128 up become a question mark, so the SVG stays plain ASCII.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (static_cast<std::uint8_t>(c) < 128)
            out += c;
        else
            out += '?';
    }
    return out;
}

}  // namespace

PlotView viewOf(const Plot& plot) {
    PlotView view;
    view.low = plot.low;
    view.high = plot.high;
    const double w = plot.high.x - plot.low.x, h = plot.high.y - plot.low.y;
    view.scale = plot.pixelsPerUnit;
    const double largest = std::max(w, h) * view.scale;
    // Both axes shrink by the same factor: 16000 × 10000 units at 0.5 would reach 8000 pixels, so
    // the scale becomes 0.25 and the picture 4001 × 2501.
    if (largest > kLargestSide) view.scale *= kLargestSide / largest;
    // The extra pixel holds the far edge: 100 units at 0.1 span positions 0 to 10, which is 11
    // pixels.
    view.width = std::max(1, static_cast<int>(std::lround(w * view.scale)) + 1);
    view.height = std::max(1, static_cast<int>(std::lround(h * view.scale)) + 1);
    return view;
}

// The result is 1 to 8 for any pen, never the paper's 0; pen 0 and negative pens draw as pen 1.
int penColourIndex(int pen) { return pen <= 0 ? 1 : (pen - 1) % kPens + 1; }

pc::Rgb penColour(int pen) { return kPenColours[penColourIndex(pen)]; }

pc::IndexedFrame rasterisePlot(const Plot& plot) {
    const PlotView view = viewOf(plot);
    Canvas canvas(view);
    for (const PlotFill& fill : plot.fills) canvas.fill(fill.outline, penColourIndex(fill.pen));
    for (const PlotStroke& stroke : plot.strokes) {
        // Starting at 1 pairs each point with the one before it, so a stroke of fewer than two
        // points draws nothing.
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            canvas.line(stroke.points[i - 1], stroke.points[i], penColourIndex(stroke.pen));
        }
    }
    for (const PlotLabel& label : plot.labels) drawLabel(canvas, view, label);
    return canvas.take();
}

std::string plotToSvg(const Plot& plot) {
    const PlotView view = viewOf(plot);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(view.width) + "\" height=\"" + std::to_string(view.height) +
                      "\" viewBox=\"0 0 " + std::to_string(view.width) + " " +
                      std::to_string(view.height) + "\">\n";
    svg += "<rect width=\"" + std::to_string(view.width) + "\" height=\"" +
           std::to_string(view.height) + "\" fill=\"#ffffff\"/>\n";
    auto points = [&](const std::vector<PlotPoint>& list) {
        std::string text;
        for (const PlotPoint& p : list) text += number(view.x(p)) + "," + number(view.y(p)) + " ";
        if (!text.empty()) text.pop_back();
        return text;
    };
    for (const PlotFill& fill : plot.fills) {
        svg += "<polygon points=\"" + points(fill.outline) + "\" fill=\"" +
               hex(penColour(fill.pen)) + "\"/>\n";
    }
    for (const PlotStroke& stroke : plot.strokes) {
        svg += "<polyline points=\"" + points(stroke.points) + "\" fill=\"none\" stroke=\"" +
               hex(penColour(stroke.pen)) + "\" stroke-width=\"1\"/>\n";
    }
    for (const PlotLabel& label : plot.labels) {
        // A label is placed by a translation, and turned only when it runs at an angle,
        // which every SVG reader understands.
        std::string place =
            "translate(" + number(view.x(label.at)) + " " + number(view.y(label.at)) + ")";
        // SVG's y axis points down and its positive angles turn clockwise, hence the minus sign.
        // The rotation follows the translation in the list, so the text turns about its own
        // starting point.
        if (label.angle != 0) place += " rotate(" + number(-label.angle) + ")";
        // The text length uses the raster's advance of 1.5 widths a character: 10 characters of 80
        // units at scale 0.1 take 120 pixels.
        svg += "<text transform=\"" + place + "\" font-family=\"monospace\" font-size=\"" +
               number(label.height * view.scale * 1.4) + "\" textLength=\"" +
               number(1.5 * label.width * view.scale * static_cast<double>(label.text.size())) +
               "\" fill=\"" + hex(penColour(label.pen)) + "\">" + escaped(label.text) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace kv::render
