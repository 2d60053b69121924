#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "render/decoded.h"

namespace kv::render {

// The screen a CGA picture file (".KVP") shows.  The file does not say which of the two CGA
// modes drew it: `highResolution` picks 640 × 200 in two colours, else 320 × 200 in four.
// The default palette of the mode shows it.
Decoded<Rendering> renderCgaPicture(std::string_view file, bool highResolution);

// The screen an EGA picture shows: the four plane files of a colour picture, blue, green, red
// and intensity in turn (a plane missing stays 0 and is listed), or one monochrome file
// loaded into every plane.
Decoded<Rendering> renderEgaPicture(const std::array<std::optional<std::string>, 4>& planes);
Decoded<Rendering> renderMonochromeEgaPicture(std::string_view file);

}  // namespace kv::render
