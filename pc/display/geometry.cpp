#include "pc/display/display.h"

namespace kv::pc {

namespace {

// The aspect ratio makes a circle round on a 4:3 monitor: the screen height over its width,
// times 4/3.
constexpr double roundOn43(int width, int height) {
    return (4.0 / 3.0) * static_cast<double>(height) / static_cast<double>(width);
}

constexpr ModeGeometry kCga320{320, 200, 2, 40, 8, 3, roundOn43(320, 200), 1};
constexpr ModeGeometry kCga640{640, 200, 1, 80, 8, 1, roundOn43(640, 200), 1};
constexpr ModeGeometry kEga640{640, 350, 4, 80, 14, 15, roundOn43(640, 350), 2};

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
