/*
 * Writes the period and year labels under a time series, and the axis title below them. The
 * drawing call first counts the points that fit, then turns the start date and the pan into the
 * first period shown, and hands both to a painter that either cuts a ready strip or labels point
 * by point. Periods and years go to pixel positions, while the title goes into text cells.
 */
#include "graph/labels/period_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/colour/colour_drawing.h"
#include "graph/labels/period_strips.h"
#include "graph/labels/pixel_text.h"
#include "graph/labels/placed_text.h"
#include "graph/labels/point_position.h"
#include "pc/raster/coordinates.h"
#include "shared/data/data_types.h"

namespace kv {

namespace {

constexpr int kPeriodRow = 16;
constexpr int kYearRow = 17;
constexpr int kCharWidth = 8;
constexpr int kCentury = 1900;

int width(std::string_view text) { return kCharWidth * static_cast<int>(text.size()); }

// A period as the labels count it: the period held to 1 ... periods per year, the year whole.
struct Period {
    int period = 1;
    int year = 0;

    // Start fields read from a file may hold anything: the period is taken as the nearest
    // one of the year, and the year is kept to four digits.
    static Period of(PeriodDate date, int perYear) {
        constexpr Single kLastYear = 9999;
        // Infinite or not-a-number fields are replaced before the clamp, because converting such a
        // value to int is undefined. The conversion below drops any fraction, so 2.7 becomes
        // period 2.
        const Single period = std::isfinite(date.period) ? date.period : 1;
        const Single year = std::isfinite(date.year) ? date.year : 0;
        return {static_cast<int>(std::clamp(period, Single{1}, static_cast<Single>(perYear))),
                static_cast<int>(std::clamp(centuryYear(year), -kLastYear, kLastYear))};
    }
    Period advancedBy(int periods, int perYear) const {
        // Counted from 0 so that division carries into the year: month 11 of year 85 advanced by 3
        // gives a total of 13, which is month 2 of year 86. `periods` must not be negative, or the
        // remainder could be too.
        const int total = period - 1 + periods;
        return {total % perYear + 1, year + total / perYear};
    }
    // The year as the labels write it: four digits, or its last two.
    std::string yearText(int digits) const {
        // Year 85 reads "1985" or "85", and 105 reads "2005" or "05". The minimum keeps the start
        // of the cut inside a number shorter than `digits`.
        const std::string full = std::to_string(kCentury + year);
        return full.substr(full.size() - std::min<std::size_t>(full.size(), digits));
    }
};

// Holds references to the caller's objects, so it must not outlive the drawing call that builds
// it.
struct LabelPainter {
    pc::Machine& machine;
    const SharedState& state;
    const GraphLayout& layout;
    const PeriodAxis& axis;
    int colour;
    int perYear;
    int fitting;  // points the graph has room for

    double x(int place) const { return pointX(layout, axis.spacing, place); }
    double row(int r) const { return labelRowPixel(layout, unitsOf(state), axis.rowBase, r); }
    void write(double left, int r, std::string_view text) const {
        drawPixelText(machine, left, row(r), text, colour);
    }
    // The pixel column of text column `column` (from 1).
    static double columnPixel(int column) { return kCharWidth * (column - 1); }

    void stripLabels(const std::string& strip, Period first) const;
    void pointLabels(Period first) const;
    void pointYear(int place, Period period, bool dashes) const;
};

void LabelPainter::stripLabels(const std::string& strip, Period first) const {
    // Skips the strip's leading character and the periods before the first: period 3 at spacing 2
    // starts at character 5. The minimum below keeps `substr` from throwing if the start lies past
    // the end.
    const std::size_t start = static_cast<std::size_t>((first.period - 1) * axis.spacing + 1);
    const int startColumn = layout.leftFrameColumn + 8;
    write(columnPixel(startColumn), kPeriodRow,
          std::string_view(strip).substr(std::min(start, strip.size()),
                                         static_cast<std::size_t>(fitting * axis.spacing)));

    // Half-yearly data at spacing 1 begin a year every 2 columns, so four digits would run into
    // the next year, while two just fit.
    const bool shortYears = axis.dataType != data_type::kMonthly && axis.spacing < 3;
    const int digits = shortYears ? 2 : 4;
    const double rightColumn = layout.rightPixel / 8.0;
    // The first year is written apart from the loop because the data may start in the middle of a
    // year.
    if (startColumn <= rightColumn - 4)
        write(columnPixel(startColumn), kYearRow, first.yearText(digits));
    for (int place = 1; place < fitting; ++place) {
        const Period period = first.advancedBy(place, perYear);
        if (period.period != 1) continue;
        const int column = startColumn + place * axis.spacing;
        // Columns only grow from here, so no later year can fit either.
        if (column > rightColumn - 3) break;
        write(columnPixel(column), kYearRow, period.yearText(digits));
    }
}

void LabelPainter::pointLabels(Period first) const {
    if (axis.dataType == data_type::kQuarterly) {
        write(columnPixel(layout.leftFrameColumn + 5), kPeriodRow, "Q");
    }
    // Data that start in the second half of a year have no whole year before the next.
    const bool firstDashes = !(axis.dataType == data_type::kHalfYearly && first.period == 2);
    for (int place = 0; place < fitting; ++place) {
        const Period period = first.advancedBy(place, perYear);
        std::string label;
        if (axis.dataType == data_type::kMonthly) {
            label = monthName(period.period);
        } else if (axis.dataType != data_type::kYearly) {
            label = signedText(static_cast<Single>(period.period));
        }
        const double left = x(place) - width(label) / 2.0;
        // The label must end more than 20 pixels before the right edge: with that edge at 639,
        // "Mar" centred on 600 ends at 612 and is drawn, but centred on 610 it ends at 622 and is
        // left out.
        if (!label.empty() && left + width(label) < layout.rightPixel - 20) {
            write(left, kPeriodRow, label);
        }
        // Yearly data have one period a year, so this holds at each of their points.
        if (place == 0 || period.period == 1) pointYear(place, period, place > 0 || firstDashes);
    }
}

void LabelPainter::pointYear(int place, Period period, bool dashes) const {
    const double centre = x(place);
    // Two digits side by side would touch or overlap the next point's at 1 or 2 columns, so they
    // are stacked: 1985 puts 8 on the period row and 5 below it.
    if (axis.spacing < 3) {
        const std::string digits = period.yearText(2);
        write(centre - kCharWidth / 2.0, kPeriodRow, digits.substr(0, 1));
        write(centre - kCharWidth / 2.0, kYearRow, digits.substr(1, 1));
        return;
    }
    const bool yearly = axis.dataType == data_type::kYearly;
    // Four digits take 4 columns, so from a spacing of 5 at least one column stays free between
    // yearly labels.
    const bool wide = axis.spacing >= 5;
    const std::string year = period.yearText(wide ? 4 : 2);
    const double left = centre - width(year) / 2.0;
    write(left, yearly ? kPeriodRow : kYearRow, year);
    if (yearly || !dashes) return;
    const std::string dash(wide ? 4 : 2, '-');
    // `x(fitting)` is the place just after the last labelled point. At 605 it lies in column 75,
    // which starts at pixel 600, so the dashes must end before 568.
    const double columnAfterLast = std::floor(x(fitting) / kCharWidth);
    const double dashStart = left + width(year);
    if (dashStart + width(dash) < kCharWidth * columnAfterLast - 32)
        write(dashStart, kYearRow, dash);
}

}  // namespace

double labelRowPixel(const GraphLayout& layout, const VerticalUnits& units, int rowBase, int r) {
    return (rowBase + r) * units.cellHeight() + layout.bottomPixel - units.referenceLine();
}

void drawPeriodLabels(pc::Machine& machine, const SharedState& state, const GraphLayout& layout,
                      const PeriodAxis& axis) {
    const int perYear = periodsPerYear(static_cast<Single>(axis.dataType));
    // A type without periods gets no labels, and the divisions by `perYear` further on never meet
    // a zero.
    if (perYear == 0) return;
    int fitting = 0;
    // Stops at the first point that does not fit, so the labelled places are 0 to `fitting - 1`.
    while (fitting < axis.points &&
           pointFits(layout, state.screenMaxX, pointX(layout, axis.spacing, fitting))) {
        ++fitting;
    }
    const LabelPainter painter{machine, state,  layout, axis, colourNumber(state.drawingColour),
                               perYear, fitting};
    // A negative pan counts as 0, as the advance needs a count that is not negative.
    const Period first = Period::of(axis.start, perYear).advancedBy(std::max(axis.pan, 0), perYear);
    const std::optional<std::string> strip =
        axis.spacing < 4 ? labelStrip(axis.dataType, axis.spacing) : std::nullopt;
    // Month names are 3 characters wide and would touch at spacing 3, so the strip serves the
    // narrower spacings; where none exists, as for yearly data, the points are labelled singly.
    if (strip) {
        painter.stripLabels(*strip, first);
    } else {
        painter.pointLabels(first);
    }
}

void drawXAxisTitleBelowLabels(pc::Machine& machine, const SharedState& state,
                               const GraphLayout& layout, std::string_view title) {
    if (title.empty()) return;
    pc::TextScreen& text = machine.text;
    // A bottom edge at pixel 160 with cells 8 high gives row 24; the clamp keeps lower edges off
    // the status row.
    const int row = std::clamp(pc::toPixel(layout.bottomPixel / unitsOf(state).cellHeight() + 4), 1,
                               pc::TextScreen::kRows - 1);
    const int column =
        std::min(centredColumn(layout, static_cast<int>(title.size())), text.columns());
    // Kept so that later text prints in the colour it had before.
    const int colour = text.colour();
    text.setColour(colourNumber(state.drawingColour));
    text.putText(row, column, title);
    text.setColour(colour);
}

}  // namespace kv
