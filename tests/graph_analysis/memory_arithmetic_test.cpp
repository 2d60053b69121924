// Arithmetic between memories, with a constant, and between memories lined up by date.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "graph/analysis/memory_operations.h"
#include "memory_fixture.h"
#include "shared/data/data_types.h"

namespace kv {
namespace {

TEST(MemoryExpression, OnlyNameEqualsNameOperatorNameIsAnExpression) {
    struct Case {
        const char* answer;
        std::optional<MemoryExpression> expected;
    };
    // Characters that cannot belong to an expression are dropped first, and exactly five must
    // remain: target, "=", operand, operator, operand. So "m 3 = 4 - 5!" becomes 3=4-5, while "mem
    // 3 = 4 - 5" keeps its E and is one too long. T stands for memory 10 and E for 11, in either
    // case.
    const Case cases[] = {
        {"2=0+1", MemoryExpression{2, 0, '+', 1}},
        {"T=E/0", MemoryExpression{10, 11, '/', 0}},
        {"t = e * 9", MemoryExpression{10, 11, '*', 9}},
        {"m 3 = 4 - 5!", MemoryExpression{3, 4, '-', 5}},
        {"mem 3 = 4 - 5", std::nullopt},  // "e" names memory E
        {"2=0+", std::nullopt},
        {"", std::nullopt},
        {"2=0+1+3", std::nullopt},  // more than one operation
        {"2+0=1", std::nullopt},
        {"2=0=1", std::nullopt},
        {"=20+1", std::nullopt},
        {"2=+01", std::nullopt},
        {"U=0+1", std::nullopt},  // "U" is no operand name: dropped, too short
    };
    for (const Case& c : cases) {
        const auto parsed = parseMemoryExpression(c.answer);
        // This has to be fatal, because the field checks below read both optionals and need them
        // to agree.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.answer;
        // A refused answer has no fields to compare.
        if (!parsed) continue;
        EXPECT_EQ(parsed->target, c.expected->target) << c.answer;
        EXPECT_EQ(parsed->a, c.expected->a) << c.answer;
        EXPECT_EQ(parsed->op, c.expected->op) << c.answer;
        EXPECT_EQ(parsed->b, c.expected->b) << c.answer;
    }
}

TEST(MemoryExpression, SumOverTheGraphsPointsTitledWithBothTitles) {
    DataMemoryBank bank;
    bank.memories[0] = memoryOf({1, 2}, "Sales");
    bank.memories[1] = memoryOf({10, 20}, "Costs");
    // The target holds four points beforehand. That two remain afterwards shows that its count is
    // set to the number of points passed in, and not kept.
    bank.memories[2] = memoryOf({7, 7, 7, 7}, "Old");
    applyMemoryExpression(bank, *parseMemoryExpression("2=0+1"), 2);
    EXPECT_EQ(valuesOf(bank.memories[2]), (std::vector<Single>{11, 22}));
    EXPECT_EQ(bank.memories[2].title, "Sales+Costs");
}

TEST(MemoryExpression, DivisionByAZeroValueGivesZero) {
    DataMemoryBank bank;
    bank.memories[11] = memoryOf({6, 5, 9}, "E");
    bank.memories[0] = memoryOf({3, 0, 2}, "Zero");
    // By point this is 6/3 = 2, then 5/0, which gives 0 in place of an infinity, then 9/2 = 4.5.
    applyMemoryExpression(bank, *parseMemoryExpression("T=E/0"), 3);
    EXPECT_EQ(valuesOf(bank.memories[10]), (std::vector<Single>{2, 0, 4.5F}));
    EXPECT_EQ(bank.memories[10].title, "E/Zero");
}

TEST(MemoryExpression, TheTargetMayBeAnOperand) {
    DataMemoryBank bank;
    bank.memories[1] = memoryOf({1, 2, 3}, "a");
    // Each point, and the title, must be taken from both operands before the target is
    // overwritten: point 3 is 3*3 = 9, and the title joins the old "a" with itself.
    applyMemoryExpression(bank, *parseMemoryExpression("1=1*1"), 3);
    EXPECT_EQ(valuesOf(bank.memories[1]), (std::vector<Single>{1, 4, 9}));
    EXPECT_EQ(bank.memories[1].title, "a*a");
}

TEST(ConstantArithmetic, AnswersGiveAnOperatorAndAConstant) {
    struct Case {
        const char* answer;
        bool accepted;
        char op;
        Single constant;
    };
    // The operator must come first. A missing constant counts as 0, which is accepted after "-"
    // but refused after "/", just as a typed "/0" is.
    const Case cases[] = {
        {"*2", true, '*', 2}, {"+ 1.5", true, '+', 1.5F}, {"-", true, '-', 0},
        {"/4", true, '/', 4}, {"/0", false, 0, 0},        {"/", false, 0, 0},
        {"2*", false, 0, 0},  {"", false, 0, 0},          {"x3", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = parseConstantOperation(c.answer);
        ASSERT_EQ(parsed.has_value(), c.accepted) << c.answer;
        if (!parsed) continue;
        EXPECT_EQ(parsed->op, c.op) << c.answer;
        EXPECT_EQ(parsed->constant, c.constant) << c.answer;
    }
}

TEST(ConstantArithmetic, TimesTwoFromTheSecondPeriod) {
    DataMemory memory = memoryOf({1, 2, 3, 4}, "Sales", 1, 89);
    // The 1 is the number of points to skip, so the change begins at point 2, which is 2/89 in a
    // series from 1/89. The period text only goes into the title.
    applyConstant(memory, *parseConstantOperation("*2"), 1, "2/89");
    EXPECT_EQ(valuesOf(memory), (std::vector<Single>{1, 4, 6, 8}));
    EXPECT_EQ(memory.title, "Sales* 2 at 2/89");
}

TEST(AlignedArithmetic, TimeSeriesLineUpByTheirStarts) {
    struct Case {
        const char* name;
        DataMemory data;
        DataMemory y;
        std::vector<Single> expected;
        Single month, year;
    };
    // The result covers the periods both series have and starts at the later of the two starts. In
    // the second case D runs from 11/88 to 2/89 and F from 1/89, so January gives 3+10 = 13 and
    // February 4+20 = 24. Without a common period no points are left, but the start is still the
    // later one, 5/89.
    const Case cases[] = {
        {"same start",
         memoryOf({1, 2, 3}, "D", 1, 89),
         memoryOf({10, 20, 30, 40}, "F", 1, 89),
         {11, 22, 33},
         1,
         89},
        {"second operand starts two months later",
         memoryOf({1, 2, 3, 4}, "D", 11, 88),
         memoryOf({10, 20, 30}, "F", 1, 89),
         {13, 24},
         1,
         89},
        {"second operand starts a month earlier",
         memoryOf({1, 2, 3}, "D", 1, 89),
         memoryOf({10, 20, 30, 40}, "F", 12, 88),
         {21, 32, 43},
         1,
         89},
        {"no common period", memoryOf({1}, "D", 1, 89), memoryOf({10}, "F", 5, 89), {}, 5, 89},
    };
    // Each case is copied because the result is written over its second operand, and the table is
    // const.
    for (Case c : cases) {
        const int length = alignedArithmetic(c.data, '+', c.y, data_type::kMonthly);
        EXPECT_EQ(valuesOf(c.y), c.expected) << c.name;
        EXPECT_EQ(length, static_cast<int>(c.expected.size())) << c.name;
        EXPECT_EQ(c.y.monthOrLowX, c.month) << c.name;
        EXPECT_EQ(c.y.yearOrXStep, c.year) << c.name;
        EXPECT_EQ(c.y.title, "D+F") << c.name;
    }
}

TEST(AlignedArithmetic, StartFieldsFarOutOfRangeShareNoPeriod) {
    // Such a month is far beyond what an int can hold, so it must be dealt with before any
    // conversion to a whole number of months.
    for (const Single month : {1e30F, -1e30F}) {
        const DataMemory data = memoryOf({1, 2}, "D", month, 89);
        DataMemory y = memoryOf({10, 20}, "F", 1, 89);
        EXPECT_EQ(alignedArithmetic(data, '+', y, data_type::kMonthly), 0) << month;
    }
    // A start that is not a number does not compare as too early or too late; the expected result
    // is both points, not an empty one.
    const DataMemory undefined = memoryOf({1, 2}, "D", std::nanf(""), 89);
    DataMemory y = memoryOf({10, 20}, "F", 1, 89);
    EXPECT_EQ(alignedArithmetic(undefined, '+', y, data_type::kMonthly), 2);
}

TEST(AlignedArithmetic, SeriesLineUpPointByPointAndAZeroDivisorGivesZero) {
    // For series data the start fields play no part, though 5 and 100 lie far apart. The shorter
    // operand sets the length, so the third point of D is unused.
    const DataMemory data = memoryOf({8, 9, 10}, "D", 5, 1);
    DataMemory y = memoryOf({2, 0}, "F", 100, 3);
    EXPECT_EQ(alignedArithmetic(data, '/', y, data_type::kSeries), 2);
    EXPECT_EQ(valuesOf(y), (std::vector<Single>{4, 0}));
}

}  // namespace
}  // namespace kv
