/*
 * Sets up the graphics screen of a chart and supplies the text, coordinate, colour and fill
 * helpers for drawing on it. The earlier picture waits on display page 1 on EGA and in a captured
 * image on CGA. keepPicture therefore has to run before showDialogueScreen or setUpChartScreen
 * changes the mode. The colour helpers take their choices from SharedState, which setUpChartScreen
 * adjusts for plotting and monochrome displays.
 */
#include "piebl/chart_screen.h"

#include <array>
#include <cmath>

namespace kv {

namespace {

constexpr int kPaletteBit = 0x20;
// The colour fills of an EGA screen go through the colours in this order.
constexpr std::array<int, 16> kEgaColourOrder{0, 8, 4, 12, 2, 10, 6, 1, 14, 9, 5, 13, 3, 11, 7, 15};
// The pattern of segment i, in segment order.
constexpr std::string_view kSegmentPatterns = "EJAILPBGKMNOQTD";

int rounded(double value) { return static_cast<int>(std::lround(value)); }

void chartMode(ChartSession& session) {
    const SharedState& s = session.state;
    pc::Display& display = session.machine.display;
    if (isEga(s)) {
        display.setMode(pc::ScreenMode::kEga640);
        display.setEgaColours(rounded(s.egaForeground), rounded(s.egaBackground));
    } else if (s.textColumns == 40) {
        display.setMode(pc::ScreenMode::kCga320);
        // The palette bit comes from palette320 alone, whatever the stored byte holds: 0x25 with
        // palette320 at 0 gives 0x05.
        const int palette = s.palette320 == 1 ? kPaletteBit : 0;
        display.setColourSelect(
            static_cast<std::uint8_t>((s.colourSelect320 & ~kPaletteBit) | palette));
    } else {
        display.setMode(pc::ScreenMode::kCga640);
        display.setColourSelect(static_cast<std::uint8_t>(s.cgaColour640));
    }
}

}  // namespace

void keepPicture(ChartSession& session, KeptPicture& kept) {
    pc::Display& display = session.machine.display;
    if (isEga(session.state)) {
        display.copyPage(0, 1);
    } else {
        kept.copy = session.machine.graphics.capture(0, 0, display.width() - 1, 199);
    }
}

void showDialogueScreen(ChartSession& session) {
    // EGA keeps its mode for the dialogue, and a playing macro shows no dialogue, so neither needs
    // a mode change.
    if (isEga(session.state) || !session.showing()) return;
    session.machine.display.setMode(pc::ScreenMode::kCga640);
}

void setUpChartScreen(ChartSession& session, const KeptPicture& kept, bool overKept) {
    SharedState& s = session.state;
    chartMode(session);
    pc::Display& display = session.machine.display;
    display.clear();
    // The CGA copy goes back only if it is as wide as the new mode: a 640-pixel copy is left out
    // on a 320-pixel screen.
    if (overKept) {
        if (isEga(s))
            display.copyPage(1, 0);
        else if (kept.copy && kept.copy->width() == display.width())
            session.machine.graphics.put(0, 0, *kept.copy, pc::PutRule::kReplace);
    }
    if (session.plot.on()) {
        s.drawColour = 1;
        s.palette320 = 0;
    }
    // Tested last, so on a monochrome display with a scale of 1 these values replace those set for
    // plotting.
    if (s.verticalScale == 1 && s.monochromeDisplay == 1) {
        s.drawColour = 3;
        s.palette320 = 1;
    }
}

// Writes each character into the top left cell, captures it there and combines that image with the
// target place. This allows text at any pixel, but overwrites the top left cell, which is left
// blank at the end.
void xorText(ChartSession& session, double x, double y, std::string_view text) {
    pc::Machine& m = session.machine;
    const double bottom = 7 * static_cast<double>(session.state.verticalScale) + 0.84;
    for (std::size_t k = 0; k < text.size(); ++k) {
        m.text.putChar(1, 1, static_cast<std::uint8_t>(text[k]), -1);
        const pc::Image glyph = m.graphics.capture(0, 0, 7, bottom);
        const double at = x + 8 * static_cast<double>(k);
        const int left = pc::toPixel(at);
        const int top = pc::toPixel(y);
        // The whole glyph must fit; one that would be cut at an edge is skipped, and the next
        // character still keeps its own place.
        if (left >= 0 && top >= 0 && left + glyph.width() <= m.display.width() &&
            top + glyph.height() <= m.display.height()) {
            m.graphics.put(at, y, glyph, pc::PutRule::kXor);
        }
    }
    m.text.putChar(1, 1, ' ', -1);
}

// Takes off the cell height as well: with a scale of 1 and a cell height of 8, row 100 becomes 91.
double plotY(const ChartScreen& screen, double y) {
    return 199 * screen.verticalScale - y - screen.cellHeight;
}

int nextColourIndex(int index, const SharedState& s, ColourCycle& cycle) {
    const bool plotting = s.plotter.output == 1;
    const bool mono = s.monochromeDisplay == 1;
    const double v = s.verticalScale;
    if (!mono && !plotting) {
        // At a scale of 1 the step is one, since 3 + 1.3 rounds to 4, which CGA turns back into 1;
        // a larger scale can step by two.
        index = rounded(index + v + 0.3);
        if (!isEga(s) && index > 3) index = 1;
    }
    if (v > 1 && index > 15) {
        // The first pass beyond 15 restarts at 1 and later ones at 2, so that steps of two also
        // reach the even indices.
        index = cycle.wrapped ? 2 : 1;
        cycle.wrapped = true;
    }
    if (!mono && plotting) ++index;
    // Monochrome overrides the steps above with one fixed index, so its segments do not differ by
    // colour.
    if (mono) index = plotting ? (isEga(s) ? 15 : 1) : (isEga(s) ? 15 : 3);
    return index;
}

// The seed must lie inside an outline already closed in the drawing colour, or the fill spreads
// beyond the segment. With no fill chosen, nothing is drawn.
void fillAsSegment(ChartSession& session, PixelPoint seed, int segment, hpgl::FillMode fill) {
    const SharedState& s = session.state;
    pc::Graphics& g = session.machine.graphics;
    const int border = rounded(s.drawingColour);
    if (fill == hpgl::FillMode::kPatterns) {
        // There are 15 pattern letters, so segment must be 1 to 15; segment 1 takes E.
        const char letter = kSegmentPatterns[static_cast<std::size_t>(segment - 1)];
        const int index = *patternIndex(letter);
        g.floodFill(seed.x, seed.y,
                    patternTile(session.patterns, index, border, session.machine.display.mode()),
                    border);
    } else if (fill == hpgl::FillMode::kColours) {
        // On EGA drawColour is a place in the colour order, not a colour: 1 fills with 8, and 16
        // wraps to place 0.
        const int colour =
            isEga(s) ? kEgaColourOrder[static_cast<std::size_t>(s.drawColour) & 15] : s.drawColour;
        g.floodFill(seed.x, seed.y, colour, border);
    }
}

}  // namespace kv
