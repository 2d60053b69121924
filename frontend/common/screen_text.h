#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pc/text/text_screen.h"

namespace kv {

// The 25 text rows read back from the screen, one line each ending in a line break: trailing
// blanks removed, characters other than 32-126 as their code page 437 character in UTF-8.
std::string screenText(const pc::TextScreen& text);

// Writes screenText() to a file by the safe save, so a failed write keeps the file that was
// there.  Returns a message when the file cannot be written.
[[nodiscard]] std::optional<std::string> writeScreenText(const pc::TextScreen& text,
                                                         const std::filesystem::path& file);

}  // namespace kv
