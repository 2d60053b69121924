#pragma once

#include <string_view>
#include <vector>

namespace kv::import {

// The lines of a text file however it ends them (CR LF, LF or CR alone), without their line
// ends; the DOS end-of-file mark (code 26) ends the text.
std::vector<std::string_view> sourceLines(std::string_view bytes);

}  // namespace kv::import
