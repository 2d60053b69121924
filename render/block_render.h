#pragma once

#include <string_view>

#include "render/decoded.h"

namespace kv::render {

// The picture a block file (".KVB") holds: one signed word a line of the captured image
// (width and height, then the packed rows).  The file does not name its screen; the one whose
// word count for a block of that size matches best is taken (a 640 × 200 block has one word
// for 14 pixels of area, a 320 × 200 one for 7, an EGA one for each).
Decoded<Rendering> renderBlockFile(std::string_view text);

}  // namespace kv::render
