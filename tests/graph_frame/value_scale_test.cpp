// The value scale: range, divisions, zero division, the step search and the labels it gives.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "graph/frame/axis_labels.h"
#include "graph/frame/value_scale.h"
#include "pc/core/dos_error.h"

namespace kv {
namespace {

// One label more than there are divisions, since both ends of the scale carry one: six divisions
// give seven labels. labelValue counts from 1, so label 1 is the low and label 7 lies six steps
// above it.
std::vector<std::string> labelsOf(const ValueScale& scale, const LabelMarks& marks = {}) {
    std::vector<std::string> labels;
    for (int i = 1; i <= scale.divisions + 1; ++i)
        labels.push_back(labelText(labelValue(scale, i), marks));
    return labels;
}

// Runs the whole path from data to scale: rangeOf reduces the values to a range, and
// computeValueScale fits the divisions to it under the settings. An empty list is used below only
// where the settings keep both limits.
ValueScale scaleOf(std::vector<Single> values, int divisions = 6, AxisSettings settings = {}) {
    return computeValueScale(settings, rangeOf(values), divisions);
}

// The scale is anchored at zero: in each row the low is minus zeroDivision times the step. For -50
// to 100, a step of 30 with zero at division 2 gives -60, and six steps from there end at 120.
// Data entirely below zero put zero at division 6, the top. In the all-zero row the high stays 0
// although the labels climb to 6E-03, so the labels there follow the low and the step and not the
// high.
TEST(ValueScaleTest, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<Single> values;
        double low, high, step;
        int zeroDivision;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Numbers below 0.01 take the exponent form, as every number the suite shows.
        {"all zero",
         {0, 0, 0},
         0,
         0,
         0.001,
         0,
         {"0", "1E-03", "2E-03", "3E-03", "4E-03", "5E-03", "6E-03"}},
        {"0 to 100", {0, 37.5F, 100}, 0, 120, 20, 0, {"0", "20", "40", "60", "80", "100", "120"}},
        {"-50 to 100",
         {-50, 10, 100},
         -60,
         120,
         30,
         2,
         {"-60", "-30", "0", "30", "60", "90", "120"}},
        {"all negative",
         {-100, -10},
         -120,
         0,
         20,
         6,
         {"-120", "-100", "-80", "-60", "-40", "-20", "0"}},
        {"small", {0.1F, 0.5F}, 0, 0.6, 0.1, 0, {"0", ".1", ".2", ".3", ".4", ".5", ".6"}},
    };
    for (const Case& c : cases) {
        const ValueScale scale = scaleOf(c.values);
        EXPECT_NEAR(scale.low, c.low, 1e-9) << c.name;
        EXPECT_NEAR(scale.high, c.high, 1e-4) << c.name;
        EXPECT_NEAR(scale.step, c.step, 1e-12) << c.name;
        EXPECT_EQ(scale.zeroDivision, c.zeroDivision) << c.name;
        EXPECT_EQ(labelsOf(scale), c.labels) << c.name;
    }
}

TEST(ValueScaleTest, LargeValuesAreLabelledInThousandsOrHundredThousands) {
    const ValueScale thousands = scaleOf({0, 12000});
    EXPECT_EQ(thousands.multiplier.text, "x 1000");
    EXPECT_EQ(thousands.step, 2500);
    EXPECT_EQ(labelsOf(thousands),
              (std::vector<std::string>{"0", "2.5", "5", "7.5", "10", "12.5", "15"}));
    // 9999 still gets no note while 12000 above does, so the limit lies between the two.
    EXPECT_EQ(scaleOf({0, 9999}).multiplier.text, "");
    EXPECT_EQ(scaleOf({0, 2000000}).multiplier.text, "x 100000");
    EXPECT_EQ(scaleOf({0, 2000000}).multiplier.divisor, 100000);
}

// The value is enlarged by half before it is judged: 7000 counts as 10500 and gets a note,
// although a fresh scale over 9999 gets none. Only a text comes back, so the low and the step of
// the existing scale are not touched by this call.
TEST(ValueScaleTest, AnAddedSeriesRecomputesOnlyTheNoteWithItsOwnThresholds) {
    EXPECT_EQ(addedSeriesMultiplierText(6000), "") << "1.5 x 6000 is 9000";
    EXPECT_EQ(addedSeriesMultiplierText(7000), "x 1000");
    EXPECT_EQ(addedSeriesMultiplierText(1000000), "x 100000");
}

// The span is shared among the divisions and the quotient goes up to the next step on offer: 44 /
// 6 is 7.33 and takes 7.5, while 8 / 1 is past 7.5 and takes 10. A negative span counts by its
// size, so -170 over 4 needs 42.5 and takes 50. A span of 0 gives the smallest step here, 0.001,
// and not a step of zero.
TEST(ValueScaleTest, StepSearchTakesTheFirstFactorThatCoversTheSpan) {
    struct Case {
        double span;
        int divisions;
        double step;
    };
    for (const Case c :
         {Case{0, 6, 0.001}, Case{0.0061, 6, 0.0015}, Case{7, 1, 7.5}, Case{8, 1, 10},
          Case{-170, 4, 50}, Case{44, 6, 7.5}, Case{1e30, 6, 2e29}}) {
        // The tolerance grows with the step because the steps run from 0.001 to 2e29. Near 2e29
        // neighbouring doubles are about 3.5e13 apart, so a fixed tiny tolerance would demand
        // exact equality there.
        EXPECT_NEAR(findStep(c.span, c.divisions), c.step, c.step * 1e-12)
            << "span " << c.span << " over " << c.divisions;
    }
}

// No finite step covers an infinite span, so the search has to end with an error of its own;
// without one this test would hang.
TEST(ValueScaleTest, AnEndlessSpanIsAnOverflowNotAnEndlessSearch) {
    try {
        findStep(std::numeric_limits<double>::infinity(), 6);
        // Reached only when findStep returns normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "no error raised";
    } catch (const pc::DosError& error) {
        EXPECT_EQ(error.number(), pc::err::kOverflow);
    }
}

// With both limits kept, the step comes from them and not from the data: (70 - 10) / 6 is 10,
// although the values run from 0 to 100.
TEST(ValueScaleTest, KeptLimitsAndAFixedStepReplaceWhatTheDataGive) {
    AxisSettings settings;
    settings.keepLow = settings.keepHigh = true;
    settings.low = 10;
    settings.high = 70;
    ValueScale scale = scaleOf({0, 100}, 6, settings);
    EXPECT_EQ(scale.low, 10);
    EXPECT_EQ(scale.step, 10);
    // The multiplier still follows the data.
    EXPECT_EQ(scaleOf({0, 50000}, 6, settings).multiplier.text, "x 1000");

    // The reset drops the kept limits, so the fixed step acts alone. The low still falls on a
    // whole step below zero: two steps of 25 give -50.
    settings = {};
    settings.fixedStep = true;
    settings.step = 25;
    scale = scaleOf({-50, 100}, 6, settings);
    EXPECT_EQ(scale.step, 25);
    EXPECT_EQ(scale.low, -50);
}

// First the low is computed from data, where it snaps to six whole steps below zero. Then both
// limits are kept, so the empty value list does not matter and the cut of the low shows by itself.
TEST(ValueScaleTest, ALowBelowMinusOneIsCutToTwoDecimalsDownwards) {
    const ValueScale scale = scaleOf({-1.234F, -1.1F});
    EXPECT_EQ(scale.zeroDivision, 6);
    EXPECT_NEAR(scale.low, -6 * scale.step, 1e-12);
    AxisSettings kept;
    kept.keepLow = kept.keepHigh = true;
    kept.low = 2.345;
    kept.high = 3;
    EXPECT_EQ(scaleOf({}, 6, kept).low, 2.345) << "only lows below -1 are cut";
    // Downwards means away from zero here: -2.345 becomes -2.35, where dropping the digits would
    // give -2.34.
    kept.low = -2.345;
    kept.high = -1;
    EXPECT_EQ(scaleOf({}, 6, kept).low, -2.35);
}

// The single division has to hold both sides of zero, so the step is 5 + 10 = 15. Zero falls on
// division 1, which puts the low one full step down at -15 and not at the smallest value, -5.
TEST(ValueScaleTest, OneDivisionAcrossZeroStillFindsAStep) {
    const ValueScale scale = scaleOf({-5, 10}, 1);
    EXPECT_EQ(scale.zeroDivision, 1);
    EXPECT_EQ(scale.step, 15);
    EXPECT_EQ(scale.low, -15);
}

// The marks count towards the six characters, and the cut falls on the finished text: "$12.345%"
// loses its last digit and the percent mark. Digits are cut and not rounded, as 1234567 shows.
TEST(LabelTextTest, MarksAndTheSixCharacterLimit) {
    struct Case {
        double value;
        bool currency, percent;
        const char* text;
    };
    for (const Case c :
         {Case{20, true, false, "$20"}, Case{20, false, true, "20%"}, Case{20, true, true, "$20%"},
          Case{12.345, true, true, "$12.34"}, Case{-0.125, false, false, "-.125"},
          Case{123456, false, false, "123456"}, Case{1234567, false, false, "123456"}}) {
        EXPECT_EQ(labelText(c.value, {c.currency, c.percent, "$", "%"}), c.text) << c.value;
    }
    // A currency mark may be longer than one character.
    EXPECT_EQ(labelText(5, {true, false, "DM", "%"}), "DM5");
}

TEST(LabelTextTest, LabelValuesAreCutTowardsZero) {
    ValueScale scale;
    scale.divisions = 2;
    for (const auto& [low, step, second] :
         {std::tuple{0.0, 0.12345, 0.123}, std::tuple{-1.0, 0.8765, -0.123},
          std::tuple{1000.0, 0.75, 1000.0}, std::tuple{-2000.0, 0.5, -1999.0}}) {
        scale.low = low;
        scale.step = step;
        EXPECT_DOUBLE_EQ(labelValue(scale, 2), second) << low << " + " << step;
    }
}

}  // namespace
}  // namespace kv
