#include "shared/values/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "pc/core/dos_error.h"

namespace kv {
namespace {

TEST(NumberTextTest, SignedTextForm) {
    struct Case {
        Single value;
        const char* text;
    };
    const Case cases[] = {
        // Whole values, with the blank that stands for a plus sign.
        {5, " 5"},
        {-2, "-2"},
        {0, " 0"},
        {-0.0f, " 0"},
        {120, " 120"},
        {639, " 639"},
        {9999999, " 9999999"},
        // Fractions: no zero before the point, no trailing zeros.
        {0.875f, " .875"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {0.1f, " .1"},
        {1.5f, " 1.5"},
        {-1234.5f, "-1234.5"},
        {0.01f, " .01"},
        {0.0123f, " .0123"},
        // Seven significant digits, rounded.
        {1234567.8f, " 1234568"},
        {1.0f / 3, " .3333333"},
        {-2.0f / 3, "-.6666667"},
        {99999.99f, " 99999.99"},
        // Exponent form outside 0.01 ... 10^7.
        {15000000, " 1.5E+07"},
        {10000000, " 1E+07"},
        {123456789.0f, " 1.234568E+08"},
        {0.001f, " 1E-03"},
        {0.00123f, " 1.23E-03"},
        {-0.0099999f, "-9.9999E-03"},
        {1e-10f, " 1E-10"},
        {std::numeric_limits<Single>::max(), " 3.402823E+38"},
        {std::numeric_limits<Single>::denorm_min(), " 1.401298E-45"},
        // Single-precision arithmetic shows as the user expects.
        {0.1f + 0.2f, " .3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(signedText(c.value), c.text) << "for " << c.value;
    }
}

TEST(NumberTextTest, DataFileFormHasNoBlank) {
    EXPECT_EQ(numberText(0.5f), ".5");
    EXPECT_EQ(numberText(15000000), "1.5E+07");
    EXPECT_EQ(numberText(-0.5f), "-.5");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(42), "42");
}

TEST(NumberTextTest, ValuesBeyondSinglePrecisionAreAnOverflow) {
    for (Single value :
         {std::numeric_limits<Single>::infinity(), -std::numeric_limits<Single>::infinity(),
          std::numeric_limits<Single>::quiet_NaN()}) {
        try {
            signedText(value);
            ADD_FAILURE() << "no error for " << value;
        } catch (const pc::DosError& error) {
            EXPECT_EQ(error.number(), pc::err::kOverflow);
        }
    }
}

TEST(NumberTextTest, IntIsTheFloor) {
    EXPECT_EQ(basicInt(2.7), 2);
    EXPECT_EQ(basicInt(2), 2);
    EXPECT_EQ(basicInt(-2.3), -3);
    EXPECT_EQ(basicInt(-2), -2);
    EXPECT_EQ(basicInt(0.5 + 0.49), 0);
}

TEST(NumberTextTest, CutDecimalsCutsTowardsMinusInfinity) {
    struct Case {
        Single value;
        int decimals;
        Single expected;
    };
    const Case cases[] = {
        {1.23456f, 3, 1.234f},
        {-1.23456f, 3, -1.235f},
        {2.5f, 0, 2},
        {-2.5f, 0, -3},
        {7, 2, 7},
        // Values that double precision would cut one step too far: the decade values of a
        // logarithmic scale (0.001 x 10 kept to three decimals) and a two-decimal input.
        {0.001f * 10, 3, 0.01f},
        {0.29f, 2, 0.29f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<Single>(cutDecimals(c.value, c.decimals)), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    }
}

}  // namespace
}  // namespace kv
