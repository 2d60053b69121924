#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "pc/machine/front_end.h"
#include "pc/machine/machine.h"

namespace kv::fuzz {

// A front end for readers that wait for the user: at each wait it types the next key of a
// fixed answer, and once the answer is used up it ends the run, so that no input can keep a
// target waiting.  No key ever breaks in, and time passes only on the virtual clock.  A
// machine costs more to build than most inputs take, so a target keeps one for its run.
class TypingFrontEnd : public pc::FrontEnd {
public:
    explicit TypingFrontEnd(std::string keys) : keys_(std::move(keys)) {}

    // The answer from its first key again, for the next input.
    void restart(pc::Machine& machine) {
        next_ = 0;
        machine.keyboard.discard();
    }

    void idle(pc::Machine& machine) override {
        if (next_ >= keys_.size()) throw pc::RunEnded{};
        machine.keyboard.push(pc::Key::character(static_cast<unsigned char>(keys_[next_++])));
    }
    void tone(double, double) override {}
    void wait(pc::Machine&, double seconds) override { clock_.secondsSinceMidnight += seconds; }
    pc::ClockReading now() const override { return clock_; }

private:
    std::string keys_;
    std::size_t next_ = 0;
    pc::ClockReading clock_;
};

// A machine and its front end, made once and restarted for every input.
struct TypingMachine {
    TypingMachine(pc::MachineConfig config, std::string keys)
        : frontEnd(std::move(keys)), machine(config, frontEnd) {}
    pc::Machine& restarted() {
        frontEnd.restart(machine);
        return machine;
    }
    TypingFrontEnd frontEnd;
    pc::Machine machine;
};

inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

inline std::string_view bytesOf(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kv::fuzz
