#pragma once

#include <string>
#include <string_view>

namespace kv::import {

// The heading lines a text file brings: its first 20 lines, each ended by CR, to be appended
// to the graph heading.
inline constexpr int kHeadingLines = 20;
std::string readHeadingText(std::string_view bytes);

}  // namespace kv::import
