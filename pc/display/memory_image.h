#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pc/core/dos_error.h"
#include "pc/display/display.h"

namespace kv::pc {

// The memory-image file, the one layout of every picture file: a raw copy of display memory
// behind a 7-byte header, the signature 0xFD and then three little-endian words: the segment
// the bytes were taken from, their offset in it and their number.  Nothing else is stored, no
// mode and no palette; the caller knows which memory a picture belongs to.
namespace memory_image {
inline constexpr std::uint8_t kSignature = 0xFD;
inline constexpr std::size_t kHeaderBytes = 7;
// A CGA picture is one byte short of the 16 KB buffer; the files have always been that size.
inline constexpr std::uint16_t kCgaPictureBytes = 16383;
// One EGA plane of the 640x350 screen: 350 rows of 80 bytes.
inline constexpr std::uint16_t kEgaPlaneBytes = 28000;
// The header's length word counts at most 64 KB, so no picture file is longer than this.
inline constexpr std::size_t kLongestFile = kHeaderBytes + 65536;

// A damaged file loads the part of its data that fits and then reports one of these.
// 5: not a memory image (wrong signature), or data that would run past display memory.
inline constexpr int kBadImage = err::kIllegalFunctionCall;
// 62: the file ends before its header or its data does.
inline constexpr int kShortImage = err::kInputPastEnd;
}  // namespace memory_image

// A memory image of `data` taken at offset 0 of `segment`.
std::string encodeMemoryImage(std::uint16_t segment, std::span<const std::uint8_t> data);

// Where a memory image's data goes in a memory of `memoryBytes` bytes: the stored offset and
// the data bytes that are both in the file and inside the memory.  Bytes after the stored
// length are ignored.  `error` is 0 for a sound file, else the number the load reports after
// putting `data` in place; a wrong signature places nothing.
struct MemoryImagePlacement {
    std::uint32_t offset = 0;
    std::string_view data;  // a part of the file
    int error = 0;
};
MemoryImagePlacement placeMemoryImage(std::string_view file, std::size_t memoryBytes);

// The bytes of display memory a picture may reach: the 16 KB CGA buffer, or one 64 KB EGA
// plane.  Offsets past it would wrap round onto the start of the picture.
std::size_t displayMemoryBytes(const Display& display);

// Puts a memory image back into display memory, written through Map Mask on EGA.  Returns
// the error of a damaged file (after loading what fits), or 0.
int putMemoryImage(Display& display, std::string_view file);

}  // namespace kv::pc
