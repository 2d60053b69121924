#include "frontend/headless/headless_front_end.h"

namespace kv {

namespace {

// Every wait for the user takes one clock tick, so a program polling the clock sees it move.
constexpr double kIdleSeconds = 1 / pc::kTicksPerSecond;

}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<ScriptEvent> script, pc::ClockReading start,
                                   std::optional<double> timeLimitSeconds)
    : typist_(std::move(script)), clock_(start), timeLimitSeconds_(timeLimitSeconds) {}

void HeadlessFrontEnd::checkTimeLimit() const {
    if (!timeLimitSeconds_) return;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
    if (elapsed.count() >= *timeLimitSeconds_) throw pc::TimeLimitReached{*timeLimitSeconds_};
}

void HeadlessFrontEnd::idle(pc::Machine& machine) {
    checkTimeLimit();
    // Checked before the turn, so mouse events and screenshots at the end of the script get
    // one more turn of the program before the run ends: it can still see a last click.
    if (typist_.usedUp()) throw pc::RunEnded{};
    clock_.advance(kIdleSeconds);
    typist_.takeTurn(machine);
}

void HeadlessFrontEnd::pump(pc::Machine&) { checkTimeLimit(); }

void HeadlessFrontEnd::offerBreakKey(pc::Machine& machine) {
    checkTimeLimit();
    typist_.offerBreakKey(machine);
}

void HeadlessFrontEnd::tone(double, double ticks) {
    checkTimeLimit();
    clock_.advance(ticks / pc::kTicksPerSecond);
}

void HeadlessFrontEnd::wait(pc::Machine&, double seconds) {
    checkTimeLimit();
    clock_.advance(seconds);
}

}  // namespace kv
