#pragma once

#include <ostream>
#include <string>

#include "pc/machine/front_end.h"

namespace kv {

// A number as a plain decimal with as few digits as give it back exactly: "3000", "0.1".
std::string plainDecimal(double value);

// Passes everything to the front end it wraps and writes every tone to a log as a line
// "FREQ TICKS", so any front end can record what the speaker played.
class ToneLoggingFrontEnd : public pc::FrontEnd {
public:
    ToneLoggingFrontEnd(pc::FrontEnd& inner, std::ostream& log) : inner_(inner), log_(log) {}

    void idle(pc::Machine& machine) override { inner_.idle(machine); }
    void pump(pc::Machine& machine) override { inner_.pump(machine); }
    void tone(double frequency, double ticks) override;
    void wait(pc::Machine& machine, double seconds) override { inner_.wait(machine, seconds); }
    pc::ClockReading now() const override { return inner_.now(); }

private:
    pc::FrontEnd& inner_;
    std::ostream& log_;
};

}  // namespace kv
