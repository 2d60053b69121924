#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>
#include <variant>

#include "pc/display/display.h"
#include "pc/raster/coordinates.h"
#include "pc/raster/image.h"
#include "pc/raster/tile.h"

namespace kv::pc {

// What a flood fill paints with.
using Paint = std::variant<int, Tile>;

// State of the turtle-graphics command language between strings.
struct TurtleState {
    int scale = 4;     // S: quarter units per step (4 = one pixel a step)
    double angle = 0;  // TA: degrees, counter-clockwise
    int colour = -1;   // C: -1 means the mode's highest colour
};

// Raster operations over the display, with the one "last point" that lines, boxes and the
// turtle share.  Every operation clips silently at the screen edge.
class Graphics {
public:
    explicit Graphics(Display& display);

    Display& display() { return display_; }
    const Display& display() const { return display_; }

    Point lastPoint() const { return last_; }
    void setLastPoint(double x, double y);

    // Colour -1 in any call means the mode's default foreground (maxColour).
    void pset(double x, double y, int colour);
    int point(double x, double y) const;  // -1 off screen

    // A line with a 16-bit style mask: bit 15 is the first pixel, a 0 bit leaves the pixel
    // alone, and the pattern starts at (x1, y1).  The same pixels are lit whichever end is
    // given first.  The last point becomes (x2, y2).
    void line(double x1, double y1, double x2, double y2, int colour, std::uint16_t style = 0xFFFF);
    // The outline of the box with corners (x1, y1), (x2, y2); one style pattern runs on round
    // the four edges.
    void box(double x1, double y1, double x2, double y2, int colour, std::uint16_t style = 0xFFFF);
    void filledBox(double x1, double y1, double x2, double y2, int colour);

    // An ellipse, or an arc from `start` to `end` (radians, counter-clockwise from the
    // positive x axis; a negative angle also draws the radius to the centre).  With an aspect
    // below 1 the radius is horizontal and the vertical one is radius * aspect; above 1 the
    // radius is vertical.  No aspect means the mode's default.  The last point becomes the centre.
    void ellipse(double cx, double cy, double radius, int colour, std::optional<double> aspect = {},
                 double start = 0, double end = 2 * std::numbers::pi);
    void filledEllipse(double cx, double cy, double radius, int colour,
                       std::optional<double> aspect = {});

    // Fills the 4-connected region around (x, y) that is bounded by `border`.  It always ends:
    // also when the paint colour is the border colour or the tile contains it.
    void floodFill(double x, double y, const Paint& paint, int border);

    // Captures the rectangle between two corners (inclusive); parts off screen raise error 5.
    Image capture(double x1, double y1, double x2, double y2) const;
    // Puts an image with its top-left corner at (x, y); an image that does not fit raises
    // error 5 and changes nothing.
    void put(double x, double y, const Image& image, PutRule rule);

    // Runs a string of the turtle-graphics command language: U D L R E F G H [n], M x,y and
    // M +x,-y, prefixes B (move without drawing) and N (come back after), S n, TA n, C n.
    // Numbers are bounded; an unknown command or a bad number raises error 5.
    void draw(std::string_view commands);
    TurtleState& turtle() { return turtle_; }

private:
    int resolveColour(int colour) const;

    Display& display_;
    Point last_{};
    TurtleState turtle_{};
};

}  // namespace kv::pc
