#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pc/display/display.h"
#include "pc/raster/image.h"

namespace kv {

// Block files (".KVB"): a captured image as text, one signed word a line from word 0 on.
//
// A file holds every word of the image, and at least as many words as the old program
// wrote for a block of that area (the area over 14 on the 640x200 screen, over 7 on the
// 320x200 one, the area itself on EGA, each plus one), the rest zeros, so old readers
// still find the count they expect.  The old count alone could cut a thin block short.
std::string blockFileText(const pc::Image& image, double area);

// The image a block file holds, for the screen of `mode`.  Only as many words as a block
// buffer of the screen holds are read.  A header that names no block of the screen, or one
// whose rows the file does not hold in full, raises error 5: nothing is put down from it.
pc::Image readBlockFile(std::string_view text, pc::ScreenMode mode);

// The number of words the old program wrote for a block of `area` pixels on `mode`.
std::size_t oldBlockWords(pc::ScreenMode mode, double area);

}  // namespace kv
