/*
 * Builds picture files from raw display bytes and puts such files back into display memory.
 * Loading first works out, without touching the display, which bytes fit and which error applies;
 * only then are those bytes written and the error returned. The placement views the file's bytes
 * rather than copying them, so the file must outlive it.
 */
#include "pc/display/memory_image.h"

namespace kv::pc {

namespace {

// Needs at + 1 inside `bytes`. The unsigned casts keep a byte of 0x80 or more from sign-extending
// over the high byte.
std::uint16_t wordAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

void appendWord(std::string& bytes, std::uint16_t word) {
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
}

}  // namespace

std::string encodeMemoryImage(std::uint16_t segment, std::span<const std::uint8_t> data) {
    std::string file;
    file.reserve(memory_image::kHeaderBytes + data.size());
    file.push_back(static_cast<char>(memory_image::kSignature));
    appendWord(file, segment);
    appendWord(file, 0);
    appendWord(file, static_cast<std::uint16_t>(data.size()));
    file.append(data.begin(), data.end());
    return file;
}

MemoryImagePlacement placeMemoryImage(std::string_view file, std::size_t memoryBytes) {
    if (file.empty()) return {0, {}, memory_image::kShortImage};
    // Checked before the header's length, so a two-byte file with another signature is a bad
    // image, not a short one.
    if (static_cast<std::uint8_t>(file[0]) != memory_image::kSignature)
        return {0, {}, memory_image::kBadImage};
    if (file.size() < memory_image::kHeaderBytes) return {0, {}, memory_image::kShortImage};

    const std::uint32_t offset = wordAt(file, 3);
    const std::size_t length = wordAt(file, 5);
    const std::string_view stored = file.substr(memory_image::kHeaderBytes, length);
    // An offset at or past the end leaves no room instead of wrapping the subtraction. With 16384
    // bytes of memory, offset 16000 and length 500, room is 384: 384 bytes are placed and
    // kBadImage is reported, even if the file is also short.
    const std::size_t room = offset < memoryBytes ? memoryBytes - offset : 0;
    MemoryImagePlacement placement{offset, stored.substr(0, room), 0};
    if (length > room) {
        placement.error = memory_image::kBadImage;
    } else if (stored.size() < length) {
        placement.error = memory_image::kShortImage;
    }
    return placement;
}

std::size_t displayMemoryBytes(const Display& display) {
    return display.mode() == ScreenMode::kEga640 ? Display::kEgaPlaneBytes : Display::kCgaBytes;
}

int putMemoryImage(Display& display, std::string_view file) {
    const MemoryImagePlacement placement = placeMemoryImage(file, displayMemoryBytes(display));
    const auto* data = reinterpret_cast<const std::uint8_t*>(placement.data.data());
    display.writeBytes(placement.offset, std::span(data, placement.data.size()));
    return placement.error;
}

}  // namespace kv::pc
