#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/display/display.h"
#include "shared/pictures/picture_file.h"

namespace {

constexpr std::uint8_t kUntouched = 0xA5;

// Loads the bytes as a picture into a display whose memory holds a known value, and checks
// that exactly the placed range changed to the placed data, inside display memory.
void check(kv::pc::ScreenMode mode, std::string_view file) {
    kv::pc::Display display(mode);
    const std::size_t size = kv::displayMemoryBytes(display);
    display.writeBytes(0, std::vector<std::uint8_t>(size, kUntouched));

    const kv::MemoryImagePlacement placed = kv::placeMemoryImage(file, size);
    const int error = kv::putMemoryImage(display, file);

    const bool known = error == 0 || error == kv::memory_image::kBadImage ||
                       error == kv::memory_image::kShortImage;
    const bool inMemory = placed.data.empty() || placed.offset + placed.data.size() <= size;
    if (!known || error != placed.error || !inMemory) __builtin_trap();
    std::vector<std::uint8_t> memory(size);
    display.readBytes(0, memory);
    for (std::size_t at = 0; at < size; ++at) {
        const bool inside = at >= placed.offset && at - placed.offset < placed.data.size();
        const auto expected =
            inside ? static_cast<std::uint8_t>(placed.data[at - placed.offset]) : kUntouched;
        if (memory[at] != expected) __builtin_trap();
    }
}

}  // namespace

// Any bytes are a picture file the reader loads in part or refuses, never writing outside
// display memory and never wrapping round onto its start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    check(kv::pc::ScreenMode::kCga640, file);
    check(kv::pc::ScreenMode::kEga640, file);
    return 0;
}
