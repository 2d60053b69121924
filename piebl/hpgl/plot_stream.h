#pragma once

#include <string>
#include <string_view>

#include "shared/shared_state.h"

namespace kv::hpgl {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr int kHatchCount = 15;

// A number as every command of the stream writes it: the signed text form, so a positive
// number carries a blank before it (" 120", " .875").
std::string number(double value);

// How a chart's segments are filled.
enum class FillMode { kPatterns, kColours, kNone };

// What a filled shape of segment `segment` (1-15) is filled with: solid for colour fills and
// for a pulled-out segment, otherwise the segment's hatch.
std::string fillType(int segment, bool colourFill, bool exploded);
std::string hatchFillType(int segment);

// A label's text with every control character made a blank: the label ends at the first TAB
// the plotter reads, and a line end inside it would start a command of its own.
std::string labelText(std::string_view text);

// The pens a chart draws with.
struct ChartPens {
    int frame = 1;
    int data = 1;
    int label = 1;
};

// The pens of the screen's colours, the label pen kept within the carousel.
ChartPens chartPens(const SharedState& state);

// The plot buffer of the block and the command templates that add to it.  With plotter
// output off every template adds nothing.
class PlotStream {
public:
    explicit PlotStream(SharedState& state) : state_(state) {}

    bool on() const { return state_.plotter.output == 1; }
    const std::string& buffer() const { return state_.plotter.buffer; }

    void append(std::string_view text);
    void selectPen(int pen);
    // Where nextPen goes on from.
    void setCurrentPen(int pen) { state_.plotter.currentPen = pen; }
    // The next pen of the carousel, selected.  True when it wrapped round to pen 1, where
    // the screen's colour index starts again too.
    bool nextPen();
    void characterSize();
    void move(double x, double y);
    void drawTo(double x, double y);
    void label(std::string_view text);
    void circle(double radius);
    // Starts from the pen position (x2, y1) a preceding move left.
    void outlineBox(double x1, double y1, double x2, double y2);
    void filledBox(std::string_view fill, double x1, double y2);
    void rescale();

private:
    SharedState& state_;
};

}  // namespace kv::hpgl
