#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "frontend/common/script_typist.h"
#include "frontend/headless/virtual_clock.h"
#include "pc/machine/machine.h"

namespace kv {

// Runs the suite without a window: the keys come from a key script, typed by a ScriptTypist
// each time the program waits for the user, and time is virtual, so waits and tones take no
// real time.  The run ends when the program waits with the script used up, or with
// pc::TimeLimitReached when it has run for `timeLimitSeconds` of real time.
class HeadlessFrontEnd : public pc::FrontEnd {
public:
    explicit HeadlessFrontEnd(std::vector<ScriptEvent> script,
                              pc::ClockReading start = VirtualClock::kStart,
                              std::optional<double> timeLimitSeconds = std::nullopt);

    void idle(pc::Machine& machine) override;
    void pump(pc::Machine& machine) override;
    void offerBreakKey(pc::Machine& machine) override;
    void tone(double frequency, double ticks) override;
    void wait(pc::Machine& machine, double seconds) override;
    pc::ClockReading now() const override { return clock_.reading(); }

    // Screenshots of the script that could not be written, as messages.
    const std::vector<std::string>& failures() const { return typist_.failures(); }

private:
    // Every call of the program passes here, so a run that never waits is still ended.
    void checkTimeLimit() const;

    ScriptTypist typist_;
    VirtualClock clock_;
    std::optional<double> timeLimitSeconds_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace kv
