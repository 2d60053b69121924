// The label strips under the X axis of monthly, quarterly and half-yearly data.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graph/labels/period_strips.h"

namespace kv {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// The leading zero character puts the first period at index 1, so positions in a strip count from
// 1. The pattern spans one year for months, two for quarters and four for half years; a strip at
// spacing 1 therefore holds 72 months, 64 quarters or 64 halves, and the wider ones 48, 32 and 32.
TEST(LabelStripTest, EachTypeAndSpacingRepeatsItsPatternBehindACodeZero) {
    struct Case {
        int dataType;
        int spacing;
        std::string pattern;  // one year or more, as the strip repeats it
        int times;
    };
    for (const Case& c : {
             Case{12, 1, "JFMAMJJASOND", 6},
             Case{12, 2, "J F M A M J J A S O N D ", 4},
             Case{12, 3, "J  F  M  A  M  J  J  A  S  O  N  D  ", 4},
             Case{4, 1, "12341234", 8},
             Case{4, 2, "1 2 3 4 1 2 3 4 ", 4},
             Case{4, 3, "1  2  3  4  1  2  3  4  ", 4},
             Case{2, 1, "12121212", 8},
             Case{2, 2, "1 2 1 2 1 2 1 2 ", 4},
             Case{2, 3, "1  2  1  2  1  2  1  2  ", 4},
         }) {
        EXPECT_EQ(labelStrip(c.dataType, c.spacing),
                  std::string(1, '\0') + repeated(c.pattern, c.times))
            << c.dataType << " at " << c.spacing;
    }
    EXPECT_EQ(labelStrip(12, 1)->size(), 73U) << "72 months";
    EXPECT_EQ(labelStrip(4, 3)->size(), 1U + 32 * 3) << "32 quarters";
}

// Only spacings 1 to 3 of types 12, 4 and 2 have a strip, so a caller must check the result before
// reading it.
TEST(LabelStripTest, OtherSpacingsAndTypesHaveNoStrip) {
    for (const auto& [dataType, spacing] :
         {std::pair{12, 0}, std::pair{12, 4}, std::pair{4, -1}, std::pair{1, 1}, std::pair{0, 2}}) {
        EXPECT_EQ(labelStrip(dataType, spacing), std::nullopt) << dataType << " at " << spacing;
    }
}

// Any number is accepted: below 1 gives January and above 12 December, with no wrapping into
// another year.
TEST(MonthNameTest, AMonthOutsideTheYearIsTheNearestOne) {
    EXPECT_EQ(monthName(1), "Jan");
    EXPECT_EQ(monthName(9), "Sep");
    EXPECT_EQ(monthName(12), "Dec");
    EXPECT_EQ(monthName(0), "Jan");
    EXPECT_EQ(monthName(-40), "Jan");
    EXPECT_EQ(monthName(13), "Dec");
}

}  // namespace
}  // namespace kv
