#include "pc/display/display.h"

namespace kv::pc {

namespace {

// The three foreground colours of the 320x200 palettes; the intensity bit adds 8 to each.
constexpr int kCga320Palettes[2][3] = {{2, 4, 6}, {3, 5, 7}};

}  // namespace

IndexedFrame Display::frame() const {
    IndexedFrame frame;
    frame.width = width();
    frame.height = height();
    frame.colours = geometry().maxColour + 1;
    frame.indices.resize(static_cast<std::size_t>(frame.width) * frame.height);
    std::size_t next = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.indices[next++] = static_cast<std::uint8_t>(pixelOnPage(visualPage_, x, y));

    switch (mode_) {
        case ScreenMode::kCga320: {
            frame.palette[0] = cgaColour(colourSelect_.colour());
            const int bright = colourSelect_.intensity() ? 8 : 0;
            for (int i = 0; i < 3; ++i)
                frame.palette[i + 1] =
                    cgaColour(kCga320Palettes[colourSelect_.palette()][i] + bright);
            break;
        }
        case ScreenMode::kCga640:
            frame.palette[0] = cgaColour(0);
            frame.palette[1] = cgaColour(colourSelect_.colour());
            break;
        case ScreenMode::kEga640:
            for (int i = 0; i < 16; ++i) frame.palette[i] = egaColour(egaPalette_[i]);
            break;
    }
    return frame;
}

}  // namespace kv::pc
