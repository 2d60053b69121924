/*
 * Gives names to positions in the chart program's message table, so that callers need no bare
 * numbers. A constant must keep matching its entry's place in the table.
 */
#pragma once

#include <string>
#include <vector>

#include "shared/program/message_table.h"

namespace kv {

// The entries of the chart program's message table (SharedState::chartMessages).
namespace chart_message {
inline constexpr int kNotFromSuite = 1;
inline constexpr int kChartKind = 2;
inline constexpr int kMemory = 3;
inline constexpr int kPatternFill = 4;
inline constexpr int kColourFill = 5;
inline constexpr int kNoFill = 6;
inline constexpr int kTitle = 7;
inline constexpr int kSegment = 8;
inline constexpr int kValue = 9;
inline constexpr int kLabel = 10;
inline constexpr int kSegmentCount = 11;
inline constexpr int kNotAboveZero = 12;
inline constexpr int kListCaption = 13;
inline constexpr int kExplode = 14;
inline constexpr int kColumnSide = 15;
inline constexpr int kLabels = 16;
inline constexpr int kAbandoned = 17;
inline constexpr int kSecondColumn = 18;
inline constexpr int kNoPatternFile = 19;
inline constexpr int kNoPlotFile = 20;
// Stands between the error number and the place of the error; kPressEnter follows the place.
inline constexpr int kErrorAtLine = 21;
inline constexpr int kPressEnter = 22;
inline constexpr int kPlotter = 23;
inline constexpr int kOnePen = 24;
inline constexpr int kPens = 25;
inline constexpr int kTooFewPoints = 26;
inline constexpr int kNoScaleStep = 27;
// One more than the highest entry, because slot 0 counts too although it has no name here.
inline constexpr int kCount = 28;
}  // namespace chart_message

}  // namespace kv
