#pragma once

#include <optional>
#include <string_view>

#include "shared/shared_state.h"

namespace kv {

// The calendar of a data set: how time series count their periods and how a memory's start
// moves.  Start fields read from a file may hold any number, so nothing here loops or
// overflows on them.

// A month (or quarter, half year, year) and a two-digit year, as a time series is dated.
struct PeriodDate {
    Single period = 1;
    Single year = 0;
};

// The periods a year holds for a time-series data type code (12, 4, 2, 1); 0 for Series and
// Other data.  A code that is no data type but counts as a time series is held to 1 ... 12,
// so that every time series has periods to count.
int periodsPerYear(Single dataType);

// A two-digit year below 20 lies in the next century: 5 is read as 105, so dates after 1999
// still follow the ones before them.
Single centuryYear(Single year);

// The periods from `from` to `to` (negative when `to` lies earlier), the years read with
// centuryYear.
Single periodsBetween(PeriodDate from, PeriodDate to, int periodsPerYear);

// A date as typed, "MM/YY": at most five characters with the "/" third from the right, each
// side read as a number, the period not negative.  Empty when the text is no such date.
std::optional<PeriodDate> typedDate(std::string_view text);

// A number of points worked out from start fields, to the nearest whole number: a distance
// beyond the memory's length is cut to it, and one that is no number is 0.
int wholePoints(Single points);

// How moving a start treats Other data, whose X values are a memory of their own: a lead or
// lag moves its lowest X as for Series data; a smoothing or a trend leaves it.
enum class OtherStart { kMoves, kStays };

// Moves a memory's start `periods` later (earlier when negative): a time series moves its
// period field, carried into the year field so it stays 1 ... periods per year; Series data
// (and Other data, as `other` says) move their lowest X by that many X steps.
void moveStart(DataMemory& memory, Single dataType, int periods, OtherStart other);

}  // namespace kv
