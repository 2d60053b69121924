/*
 * Checks the number format of the tone log and the front end that writes it. The machine talks to
 * ToneLoggingFrontEnd, which notes tones in a stream and hands its calls on to the mock behind it.
 */
#include "frontend/common/tone_log.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/machine/machine.h"

namespace kv {
namespace {

TEST(PlainDecimal, WritesTheShortestExactDecimalWithoutAnExponent) {
    // A third needs 16 digits to be read back as the same double, whereas 0.1 needs just one, and
    // 1e6 must not turn into an exponent.
    const std::pair<double, std::string_view> cases[] = {
        {3000, "3000"},   {0.1, "0.1"}, {18.2, "18.2"}, {0.05, "0.05"},
        {1e6, "1000000"}, {0, "0"},     {37.5, "37.5"}, {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(plainDecimal(value), text) << value;
}

class MockFrontEnd : public pc::FrontEnd {
public:
    MOCK_METHOD(void, idle, (pc::Machine&), (override));
    MOCK_METHOD(void, pump, (pc::Machine&), (override));
    MOCK_METHOD(void, tone, (double, double), (override));
    MOCK_METHOD(void, wait, (pc::Machine&, double), (override));
    MOCK_METHOD(pc::ClockReading, now, (), (const, override));
};

TEST(ToneLoggingFrontEnd, LogsEveryToneAndPassesEverythingOn) {
    MockFrontEnd inner;
    std::ostringstream log;
    ToneLoggingFrontEnd logging(inner, log);
    pc::Machine machine(pc::MachineConfig{}, logging);

    // The calls must come in the order written here, and the expectations stand before them, as
    // GoogleMock requires.
    const ::testing::InSequence inOrder;
    EXPECT_CALL(inner, tone(3000, 0.1));
    EXPECT_CALL(inner, tone(4000, 0.2));
    // Ref compares addresses, so the same machine must arrive, not a copy.
    EXPECT_CALL(inner, idle(::testing::Ref(machine)));
    EXPECT_CALL(inner, pump(::testing::Ref(machine)));
    EXPECT_CALL(inner, wait(::testing::Ref(machine), 1.5));
    EXPECT_CALL(inner, now()).WillOnce(::testing::Return(pc::ClockReading{2001, 2, 3, 4}));

    machine.tone(3000, 0.1);
    machine.tone(4000, 0.2);
    logging.idle(machine);
    logging.pump(machine);
    machine.wait(1.5);
    EXPECT_EQ(machine.now().year, 2001);
    EXPECT_EQ(log.str(), "3000 0.1\n4000 0.2\n");
}

}  // namespace
}  // namespace kv
