/*
 * Keeps the display fields of the shared state in step with a screen mode. describeDisplay fills
 * them from a given mode, screenModeOf turns the stored number back into a mode, and
 * fitSettingsToDisplay uses that mode to correct fields that do not suit it.
 */
#include "shared/program/display_description.h"

#include <cmath>
#include <string>

#include "shared/values/number_text.h"

namespace kv {

void describeDisplay(SharedState& s, pc::ScreenMode screen, bool mono) {
    const pc::ModeGeometry& mode = pc::geometryOf(screen);
    s.egaAdapter = screen == pc::ScreenMode::kEga640 ? 1 : 0;
    s.screenMode = static_cast<Single>(static_cast<int>(screen));
    s.screenMaxX = static_cast<Single>(mode.width - 1);
    // 350 lines against 200 give 1.75; a mode of any other height counts as 1.
    s.verticalScale = mode.height == 350 ? 1.75F : 1.0F;
    s.textColumns = mode.textColumns;
    s.monochromeDisplay = mono ? 1 : 0;
    s.maxColour = static_cast<Single>(mode.maxColour);
    s.hiResColour = isEga(s) ? 15 : 1;
    s.drawingColour = s.maxColour;
    s.egaForeground = 15;
    s.egaBackground = 0;
    // CGA 320x200: palette 1 (cyan, magenta, white) with the intensity bit; 640x200: white.
    s.palette320 = 1;
    s.colourSelect320 = 48;
    s.cgaColour640 = 15;
    s.drawing.cursorColour = s.maxColour;
}

pc::ScreenMode screenModeOf(const SharedState& state) {
    if (state.screenMode == 1) return pc::ScreenMode::kCga320;
    if (state.screenMode == 2) return pc::ScreenMode::kCga640;
    if (state.screenMode >= 3) return pc::ScreenMode::kEga640;
    // Reached by values such as 0 or 1.5, which match none of the tests above.
    return isEga(state) ? pc::ScreenMode::kEga640 : pc::ScreenMode::kCga640;
}

// Gives column 30 on 80 columns and 10 on 40.
int startingXTitleColumn(int textColumns) { return textColumns / 2 - 10; }

void fitSettingsToDisplay(SharedState& s) {
    const pc::ModeGeometry& mode = pc::geometryOf(screenModeOf(s));
    const auto highest = static_cast<Single>(mode.maxColour);
    s.screenMaxX = static_cast<Single>(mode.width - 1);
    s.textColumns = mode.textColumns;
    // Colours are only ever lowered: a 1 stays 1 on a screen that allows 15.
    if (s.maxColour > highest) s.maxColour = highest;
    if (s.drawing.cursorColour > highest) s.drawing.cursorColour = highest;
    std::string& titleColumn = s.settingTexts[text_setting::kXTitleColumn];
    // A title column of 60 on a 40-column screen is replaced by 10, while one of exactly 40 stays.
    if (std::lround(valueOfText(titleColumn)) > s.textColumns) {
        titleColumn = std::to_string(startingXTitleColumn(s.textColumns));
    }
}

}  // namespace kv
