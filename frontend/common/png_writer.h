#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pc/display/display.h"

namespace kv {

// Writes a frame as an indexed-colour PNG at the screen's own size, with the palette of the
// mode (2, 4 or 16 entries) at the smallest depth that holds it, so every pixel keeps the
// colour number it has on the screen.
// Returns a message when the file cannot be written.
[[nodiscard]] std::optional<std::string> writePng(const pc::IndexedFrame& frame,
                                                  const std::filesystem::path& file);

}  // namespace kv
