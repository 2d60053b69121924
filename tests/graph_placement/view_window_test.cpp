// The zoom width and the pan offset an answer gives, held to the Y memory.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graph/placement/view_window.h"

namespace kv {
namespace {

// The data type tells how a memory's start is read. Dated data carry their periods per year, 12
// here and 4 in the quarterly case; 0 has a lowest X and a step; -1 has plain rows.
constexpr Single kMonthly = 12;
constexpr Single kSeries = 0;
constexpr Single kOther = -1;

// Values are left out, since the window depends just on the count and the start.
DataMemory memoryOf(int count, Single monthOrLowX, Single yearOrXStep) {
    DataMemory m;
    m.count = static_cast<Single>(count);
    m.monthOrLowX = monthOrLowX;
    m.yearOrXStep = yearOrXStep;
    return m;
}

TEST(ZoomWidth, TheWholeAnswerWithinTheLimitAndTheMemory) {
    struct Case {
        const char* answer;
        Single dataType;
        int count;
        std::optional<int> width;
    };
    // The limit is applied to the typed number before the memory's size. So 71 is refused even
    // with 100 points there, while 50 on 20 points is accepted and cut to 20.
    const Case cases[] = {
        {"0", kMonthly, 100, 0},    // all points
        {"", kMonthly, 100, 0},     // Enter: all points
        {"70", kMonthly, 100, 70},  //
        {"71", kMonthly, 100, std::nullopt},
        {"71", kSeries, 100, std::nullopt},
        {"-1", kMonthly, 100, std::nullopt},
        {"10.7", kMonthly, 100, 10},   // the whole part
        {"1024", kOther, 2000, 1024},  //
        {"1025", kOther, 2000, std::nullopt},
        {"50", kMonthly, 20, 20},  // wider than the memory: all of it
        {"5", kMonthly, 0, 0},     // an empty memory
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomWidthOf(c.answer, c.dataType, c.count), c.width)
            << c.answer << " type " << c.dataType << " count " << c.count;
    }
    // The prompt names the same limit that the answers are held to.
    EXPECT_EQ(zoomPrompt(kMonthly), "Enter zoom value (1 to 70)<Ent>:");
    EXPECT_EQ(zoomPrompt(kSeries), "Enter zoom value (1 to 70)<Ent>:");
    EXPECT_EQ(zoomPrompt(kOther), "Enter zoom value (1 to 1024)<Ent>:");
    EXPECT_EQ(zoomPrompt(-2), "Enter zoom value (1 to 1024)<Ent>:");
}

// The result is a number of points to skip, from 0 to the count less one, so at least one point
// stays in view unless the memory is empty.
TEST(PanOffset, ThePointsBeforeTheOneTheAnswerNames) {
    struct Case {
        const char* name;
        const char* answer;
        Single dataType;
        DataMemory y;
        std::optional<int> pan;
    };
    const DataMemory fromJanuary89 = memoryOf(40, 1, 89);
    // Dates count in periods: quarter 3 of 90 from quarter 1 of 89 is 4 + 2 = 6, and 2/00 from
    // 1/99 is 12 + 1 = 13. For Series the distance is divided by the step and cut to a whole
    // number: (26 - 10) / 5 = 3.2 gives 3. A step of 0 has no such quotient and gives no offset.
    // Row 5 has 4 rows before it.
    const Case cases[] = {
        {"March 89 of data from January 89", "3/89", kMonthly, fromJanuary89, 2},
        {"empty answer", "", kMonthly, fromJanuary89, 0},
        {"zero", "0", kMonthly, fromJanuary89, 0},
        {"a date before the data", "11/88", kMonthly, fromJanuary89, 0},
        {"a year in the next century", "2/00", kMonthly, memoryOf(40, 1, 99), 13},
        {"beyond the last point", "12/99", kMonthly, fromJanuary89, 39},
        {"no date", "389", kMonthly, fromJanuary89, std::nullopt},
        {"quarterly", "3/90", 4, memoryOf(40, 1, 89), 6},
        {"Series X value", "25", kSeries, memoryOf(40, 10, 5), 3},
        {"Series between two X values", "26", kSeries, memoryOf(40, 10, 5), 3},
        {"Series without an X step", "25", kSeries, memoryOf(40, 10, 0), std::nullopt},
        {"Other row", "5", kOther, memoryOf(40, 0, 0), 4},
        {"Other row beyond the memory", "5000", kOther, memoryOf(40, 0, 0), 39},
        {"Other row before the first", "-3", kOther, memoryOf(40, 0, 0), 0},
        {"an empty memory", "5", kOther, memoryOf(0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panOffsetOf(c.answer, c.y, c.dataType), c.pan) << c.name;
    }
}

}  // namespace
}  // namespace kv
