#include "shared/program/display_description.h"

namespace kv {

void describeDisplay(SharedState& s, pc::ScreenMode screen, bool mono) {
    const pc::ModeGeometry& mode = pc::geometryOf(screen);
    s.egaAdapter = screen == pc::ScreenMode::kEga640 ? 1 : 0;
    s.screenMode = static_cast<Single>(static_cast<int>(screen));
    s.screenMaxX = static_cast<Single>(mode.width - 1);
    s.verticalScale = mode.height == 350 ? 1.75F : 1.0F;
    s.textColumns = mode.textColumns;
    s.monochromeDisplay = mono ? 1 : 0;
    s.maxColour = static_cast<Single>(mode.maxColour);
    s.hiResColour = s.egaAdapter == 1 ? 15 : 1;
    s.drawingColour = s.maxColour;
    s.egaForeground = 15;
    s.egaBackground = 0;
    // CGA 320x200: palette 1 (cyan, magenta, white) with the intensity bit; 640x200: white.
    s.palette320 = 1;
    s.colourSelect320 = 48;
    s.cgaColour640 = 15;
    s.drawing.cursorColour = s.maxColour;
}

}  // namespace kv
