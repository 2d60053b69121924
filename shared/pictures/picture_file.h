#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pc/core/dos_error.h"
#include "pc/display/display.h"
#include "pc/display/memory_image.h"
#include "pc/files/dos_file_system.h"

namespace kv {

// The memory-image layout lives with the display, where anything that reads pictures finds it.
namespace memory_image = pc::memory_image;
using pc::displayMemoryBytes;
using pc::encodeMemoryImage;
using pc::MemoryImagePlacement;
using pc::placeMemoryImage;
using pc::putMemoryImage;

// The first `length` bytes of display memory, read through Read Map Select on EGA, as a
// memory image of the display's segment.
std::string takeMemoryImage(const pc::Display& display, std::uint16_t length);

// The same as files.  Saving goes through the safe save, so a failed save keeps the old
// file.  Loading raises the error of a missing or damaged file, after loading what fits.
void savePictureFile(const pc::DosFileSystem& files, std::string_view dosName,
                     const pc::Display& display, std::uint16_t length);
void loadPictureFile(const pc::DosFileSystem& files, std::string_view dosName,
                     pc::Display& display);

}  // namespace kv
