#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

struct SharedState;
class ProgramHost;

// A program of the suite: runs until it ends.  Returning ends the run; starting another
// program goes through ProgramHost::chain.
using ProgramEntry = std::function<void(pc::Machine&, SharedState&, ProgramHost&)>;

// The programs that can be started by name.
class ProgramRegistry {
public:
    void add(std::string name, ProgramEntry entry);
    const ProgramEntry* find(std::string_view name) const;

private:
    std::map<std::string, ProgramEntry, std::less<>> programs_;
};

// Thrown by chain() to end the running program in favour of the next one.  Programs never
// catch it; it carries no error.
struct ProgramSwitch {
    std::string next;
};

// Starts programs one after another with the same machine and shared state block, so the
// screen and the block survive every switch.
class ProgramHost {
public:
    explicit ProgramHost(const ProgramRegistry& registry) : registry_(registry) {}

    // Ends the running program and starts `name`.  A name that is not registered fails here,
    // inside the caller, with error 53, so the caller's handler reports it and carries on.
    // Names are matched ignoring case and any directory or ".EXE" the caller gives.
    [[noreturn]] void chain(std::string_view name);

    // Runs `first` and every program it hands over to, until one ends without a successor.
    // Raises error 53 when `first` is not registered.
    void run(std::string_view first, pc::Machine& machine, SharedState& state);

    const std::string& running() const { return running_; }
    // Whether `name` can be started (matched as chain matches it).
    bool has(std::string_view name) const { return registry_.find(name) != nullptr; }

private:
    const ProgramRegistry& registry_;
    std::string running_;
};

// What a program that could not start another one tells the user: the name the caller gave
// + " program not found. Press <Ent>".
std::string programNotFoundMessage(std::string_view name);

}  // namespace kv
