#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "pc/machine/machine.h"

namespace kv::pc {

// A front end for tests: types the keys of its script one at a time, each when the program
// idles with an empty keyboard, as a person would; ends the run when the script is used up;
// records tones and waits instead of taking time.
class FakeFrontEnd : public FrontEnd {
public:
    struct Sounded {
        double frequency;
        double ticks;
        friend bool operator==(const Sounded&, const Sounded&) = default;
    };

    void type(std::string_view characters) {
        for (char c : characters) script.push_back(Key::character(static_cast<std::uint8_t>(c)));
    }
    void type(Key key) { script.push_back(key); }

    void idle(Machine& machine) override {
        ++idles;
        if (script.empty()) throw RunEnded{};
        if (!machine.keyboard.hasKey()) {
            machine.keyboard.push(script.front());
            script.pop_front();
        }
    }
    void pump(Machine&) override { ++pumps; }
    void tone(double frequency, double ticks) override { tones.push_back({frequency, ticks}); }
    void wait(Machine&, double seconds) override { waits.push_back(seconds); }
    ClockReading now() const override { return clock; }

    std::deque<Key> script;
    int idles = 0;
    int pumps = 0;
    std::vector<Sounded> tones;
    std::vector<double> waits;
    ClockReading clock;
};

}  // namespace kv::pc
