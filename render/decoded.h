#pragma once

#include <map>
#include <string>
#include <variant>

#include "pc/display/display.h"

namespace kv::render {

// The commands of a stream that a decoder did not know and stepped over, each with the number
// of times it came: the picture is drawn without them, and the user is told which they were.
class UnknownCommands {
public:
    void add(const std::string& name) { ++counts_[name]; }
    const std::map<std::string, int>& counts() const { return counts_; }
    bool empty() const { return counts_.empty(); }

private:
    std::map<std::string, int> counts_;
};

// A file that cannot be read as what it claims to be, and why, in words for the user.
struct Damage {
    std::string message;
    bool unknownKind = false;  // not damaged, just not a file that can be rendered
};

// What a decoder gives: its result, or the damage that stopped it.
template <class T>
using Decoded = std::variant<T, Damage>;

// A raster page or sheet with the commands skipped on the way.
struct Rendering {
    pc::IndexedFrame frame;
    UnknownCommands unknown;
};

}  // namespace kv::render
