/*
 * Turns drawing steps into plotter command text and adds it to the buffer in the shared plotter
 * state. The templates go through append, which drops the text while plotter output is off.
 * nextPen advances the pen number kept in that state, while selectPen writes a pen command without
 * changing the number, so a frame or label pen can be chosen between two segments without
 * disturbing the cycle. characterSize and drawTo leave their command open; the semicolon that
 * starts selectPen or move closes it.
 */
#include "piebl/hpgl/plot_stream.h"

#include <array>
#include <cmath>

#include "shared/menu/colour_keys.h"
#include "shared/values/number_text.h"

namespace kv::hpgl {

namespace {

// Entries 10 and 12 are the same hatch: the table is kept as the plots always had it.
constexpr std::array<std::string_view, kHatchCount> kHatches{
    "FT3,6,45;",  "FT3,6,135;", "FT4,6,45;",  "FT3,2,90;", "FT3,3,45;",
    "FT3,3,135;", "FT4,3,45;",  "FT4,1,90;",  "FT3,3,0;",  "FT4,4,90;",
    "FT3,1,0;",   "FT4,4,90;",  "FT3,1,135;", "FT3,1,45;", "FT4,1,90;"};

int rounded(Single value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Narrowed to Single first, so the text carries single-precision digits.
std::string number(double value) { return signedText(static_cast<Single>(value)); }

std::string hatchFillType(int segment) {
    // Segment 1 takes entry 0. A segment outside 1-15 makes at() throw, and so does 0, which the
    // cast turns into a huge index.
    return std::string(kHatches.at(static_cast<std::size_t>(segment - 1)));
}

std::string fillType(int segment, bool colourFill, bool exploded) {
    return colourFill || exploded ? "FT1;" : hatchFillType(segment);
}

std::string labelText(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        // Without the cast, characters above 127 could count as negative and be blanked too.
        if (static_cast<unsigned char>(c) < 32 || c == '\x7f') c = ' ';
    }
    return clean;
}

ChartPens chartPens(const SharedState& state) {
    ChartPens pens;
    if (isEga(state)) {
        pens.data = penForForeground(rounded(state.maxColour));
        pens.label = penForForeground(rounded(state.egaForeground));
        // With 6 pens, a label pen of 7 becomes 1.
        if (pens.label > state.plotter.penCount) pens.label = 1;
    } else {
        pens.data = rounded(state.maxColour);
        pens.label = 1;
    }
    return pens;
}

void PlotStream::append(std::string_view text) {
    if (on()) state_.plotter.buffer += text;
}

void PlotStream::selectPen(int pen) { append(";SP" + number(pen) + ";" + std::string(kLineEnd)); }

bool PlotStream::nextPen() {
    if (!on()) return false;
    PlotterFields& p = state_.plotter;
    bool wrapped = false;
    ++p.currentPen;
    // With 6 pens, pen 6 steps to 7, comes back as 1 and reports the wrap.
    if (p.currentPen > p.penCount) {
        p.currentPen = 1;
        wrapped = true;
    }
    if (state_.monochromeDisplay == 1) p.currentPen = 1;
    selectPen(p.currentPen);
    return wrapped;
}

void PlotStream::characterSize() {
    append(";SR" + number(state_.plotter.characterWidth) + "," +
           number(state_.plotter.characterHeight) + std::string(kLineEnd));
}

void PlotStream::move(double x, double y) {
    append(";PUPA" + number(x) + "," + number(y) + ";PU;" + std::string(kLineEnd));
}

void PlotStream::drawTo(double x, double y) {
    append(";PDPA" + number(x) + "," + number(y) + std::string(kLineEnd));
}

void PlotStream::label(std::string_view text) {
    // LB has no semicolon before it, so the command ahead must be closed, as move leaves it.
    append("LB" + labelText(text) + "\t" + std::string(kLineEnd));
}

void PlotStream::circle(double radius) {
    append("CI " + number(radius) + ";" + std::string(kLineEnd));
}

void PlotStream::outlineBox(double x1, double y1, double x2, double y2) {
    // The pen goes down once and stays down through the four corners, ending where it began.
    append(";PDPA" + number(x1) + "," + number(y1) + ";PA" + number(x1) + "," + number(y2) + ";PA" +
           number(x2) + "," + number(y2) + ";PA" + number(x2) + "," + number(y1) + ";PU;" +
           std::string(kLineEnd));
}

void PlotStream::filledBox(std::string_view fill, double x1, double y2) {
    // RA shades from the current pen position to the corner given here, so a move to the opposite
    // corner comes first.
    append(std::string(fill) + ";RA" + number(x1) + "," + number(y2) + ";" + std::string(kLineEnd));
}

void PlotStream::rescale() {
    append(";SC0," + number(state_.screenMaxX) +
           state_.settingTexts[text_setting::kPlotterScalingTail] + std::string(kLineEnd));
}

}  // namespace kv::hpgl
