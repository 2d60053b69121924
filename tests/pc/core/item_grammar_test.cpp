// The number grammar's one overflow rule, as each of its readers applies it.
#include "pc/core/item_grammar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/pc/files/raises_dos_error.h"

namespace kv::pc {
namespace {

struct NumberCase {
    std::string text;
    std::optional<double> value;  // nothing: an overflow
    bool exact;                   // the text is one number and nothing else
};

TEST(NumberGrammarTest, TooLargeIsAnOverflowAndTooSmallIsZeroForEveryReader) {
    const std::string zeros(400, '0');
    // Digits and exponent count together: 1 with 400 zeros and E-50 is 10^350, above the largest
    // double, about 1.8 x 10^308, while a point, 400 zeros and 1E+50 is 10^-351, which is below
    // the smallest.
    const NumberCase cases[] = {
        {"1E999", std::nullopt, true},
        {"-1D400", std::nullopt, true},
        {"1" + zeros, std::nullopt, true},
        {"1" + zeros + "E-50", std::nullopt, true},
        {"1E99999999999999999999", std::nullopt, true},
        {"1e-999", 0, true},
        {"-." + zeros + "1", 0, true},
        {"1E-99999999999999999999", 0, true},
        {"." + zeros + "1E+50", 0, true},
        {" 1.5D+07 ", 1.5e7, true},
        {"12 kg", 12, false},
        {"+.5E", 0.5, false},
        {"abc", 0, false},
    };
    for (const NumberCase& c : cases) {
        // Some texts run to over 400 characters, so messages show the first 30.
        const std::string shown = c.text.substr(0, 30);
        if (c.value) {
            EXPECT_DOUBLE_EQ(valueOfText(c.text), *c.value) << shown;
        } else {
            EXPECT_TRUE(raisesDosError(err::kOverflow, [&] { valueOfText(c.text); })) << shown;
        }
        // The strict reader reports an overflow as nothing instead of raising an error. It also
        // refuses "12 kg" and "abc", from which valueOfText() takes the leading number, 12, or 0.
        const std::optional<double> exact = exactNumber(c.text);
        if (c.exact && c.value) {
            ASSERT_TRUE(exact.has_value()) << shown;
            EXPECT_DOUBLE_EQ(*exact, *c.value) << shown;
        } else {
            EXPECT_EQ(exact, std::nullopt) << shown << ": an overflow or damage is no number";
        }
    }
}

}  // namespace
}  // namespace kv::pc
