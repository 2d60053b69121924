#include "pc/display/display.h"

namespace kv::pc {

namespace {

// The aspect ratio makes a circle round on a 4:3 monitor: the screen height over its width,
// times 4/3.
constexpr double roundOn43(int width, int height) {
    return (4.0 / 3.0) * static_cast<double>(height) / static_cast<double>(width);
}

constexpr ModeGeometry kCga320{320, 200, 2, 40, 8, 3, roundOn43(320, 200), 1, kCga2BitLayout};
constexpr ModeGeometry kCga640{640, 200, 1, 80, 8, 1, roundOn43(640, 200), 1, kCga1BitLayout};
constexpr ModeGeometry kEga640{640, 350, 4, 80, 14, 15, roundOn43(640, 350), 2, kEgaPlanarLayout};

// Each layout holds the mode's colours, one scan line is the screen's width, the two banks of
// an interleaved layout do not overlap, and every page fits in a plane.
constexpr bool layoutFits(const ModeGeometry& mode) {
    const MemoryLayout& memory = mode.memory;
    const int bankLines = memory.interleaved() ? (mode.height + 1) / 2 : mode.height;
    const auto bankBytes = static_cast<std::uint32_t>(bankLines * memory.bytesPerLine);
    return memory.colourBits() == mode.bitsPerPixel &&
           memory.bytesPerLine * memory.pixelsPerByte() == mode.width &&
           (!memory.interleaved() || memory.oddLineOffset >= bankBytes) &&
           (memory.interleaved() ? memory.oddLineOffset + bankBytes : bankBytes) <=
               memory.pageBytes &&
           memory.pageBytes * static_cast<std::uint32_t>(mode.pages) <= memory.planeBytes;
}
static_assert(layoutFits(kCga320) && layoutFits(kCga640) && layoutFits(kEga640));

}  // namespace

const ModeGeometry& geometryOf(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::kCga320: return kCga320;
        case ScreenMode::kCga640: return kCga640;
        case ScreenMode::kEga640: break;
    }
    return kEga640;
}

}  // namespace kv::pc
