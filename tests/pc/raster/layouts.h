#pragma once

#include <gtest/gtest.h>

#include "pc/display/display.h"
#include "pc/raster/graphics.h"

namespace kv::pc::testing {

// The three memory layouts: 2 bits a pixel interleaved, 1 bit interleaved, four planes.  Each
// names its mode and, written out by hand, how its memory holds the pixels.
struct Cga320 {
    static constexpr ScreenMode kMode = ScreenMode::kCga320;
    static constexpr int kPlanes = 1;
    static constexpr int kPixelsPerByte = 4;
    static constexpr std::uint32_t kOddLines = 8192;
};
struct Cga640 {
    static constexpr ScreenMode kMode = ScreenMode::kCga640;
    static constexpr int kPlanes = 1;
    static constexpr int kPixelsPerByte = 8;
    static constexpr std::uint32_t kOddLines = 8192;
};
struct Ega640 {
    static constexpr ScreenMode kMode = ScreenMode::kEga640;
    static constexpr int kPlanes = 4;
    static constexpr int kPixelsPerByte = 8;
    static constexpr std::uint32_t kOddLines = 0;  // lines follow one another
};

using AllLayouts = ::testing::Types<Cga320, Cga640, Ega640>;

class LayoutName {
public:
    template <class Layout>
    static std::string GetName(int) {
        switch (Layout::kMode) {
            case ScreenMode::kCga320: return "Cga320";
            case ScreenMode::kCga640: return "Cga640";
            case ScreenMode::kEga640: return "Ega640";
        }
        return "?";
    }
};

// A screen in the layout's mode and the raster operations on it.
template <class Layout>
class OnEveryLayout : public ::testing::Test {
protected:
    Display display{Layout::kMode};
    Graphics graphics{display};
    int maxColour() const { return display.geometry().maxColour; }
};

}  // namespace kv::pc::testing
