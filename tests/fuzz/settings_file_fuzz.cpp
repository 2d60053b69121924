#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"
#include "shared/values/number_text.h"

namespace {

using kv::SharedState;
namespace ts = kv::text_setting;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < ' ') return true;
    }
    return false;
}

// What a run on `mode` may use from a settings file: its own screen, colours the mode has,
// names that make file names, an X-axis title place on the screen.
void checkFitsTheScreen(const SharedState& s, kv::pc::ScreenMode mode) {
    const kv::pc::ModeGeometry& geometry = kv::pc::geometryOf(mode);
    check(s.screenMaxX == static_cast<kv::Single>(geometry.width - 1));
    check(s.textColumns == geometry.textColumns);
    check(s.maxColour >= 0 && s.maxColour <= static_cast<kv::Single>(geometry.maxColour));
    check(s.drawing.cursorColour >= 0 &&
          s.drawing.cursorColour <= static_cast<kv::Single>(geometry.maxColour));
    check(s.egaForeground >= 0 && s.egaForeground <= 15);
    check(s.egaBackground >= 0 && s.egaBackground <= 15);
    check(s.infoLevel >= 0 && s.infoLevel <= 3);
    check(s.fontNumber.size() == 1 && s.fontNumber[0] >= '0' && s.fontNumber[0] <= '7');
    for (const std::string* name : {&s.dataDrive, &s.dataFileName, &s.pictureFileName}) {
        check(!hasControlCharacter(*name));
    }
    const double row = kv::valueOfText(s.settingTexts[ts::kXTitleRow]);
    const double column = kv::valueOfText(s.settingTexts[ts::kXTitleColumn]);
    check(row >= 1 && row <= 25);
    check(column >= 1 && column <= s.textColumns);
}

// The block a start-up hands over on `mode`, before the file is read.
SharedState startingState(kv::pc::ScreenMode mode) {
    SharedState s;
    kv::describeDisplay(s, mode, false);
    s.settingTexts[ts::kXTitleRow] = "23";
    s.settingTexts[ts::kXTitleColumn] = std::to_string(kv::startingXTitleColumn(s.textColumns));
    return s;
}

}  // namespace

// Any bytes are a settings file the reader takes what it can from, never crashing, leaving
// every item within what this run's screen and file names can use.  What that leaves the
// writer writes in a form that reads back whole, to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    for (const kv::pc::ScreenMode mode :
         {kv::pc::ScreenMode::kCga320, kv::pc::ScreenMode::kCga640, kv::pc::ScreenMode::kEga640}) {
        SharedState s = startingState(mode);
        const kv::SettingsRead read = kv::takeSettings(record, s);
        check(read.itemsTaken >= 0 && read.itemsTaken <= kv::kSettingsItems);
        kv::fitSettingsToDisplay(s);
        checkFitsTheScreen(s, mode);

        s.settingTexts[ts::kLastMacroName] = read.macroName;
        const std::string written = kv::settingsFileText(s);
        SharedState again = startingState(mode);
        const kv::SettingsRead reread = kv::takeSettings(written, again);
        check(reread.complete());
        again.settingTexts[ts::kLastMacroName] = reread.macroName;
        check(kv::settingsFileText(again) == written);
    }
    return 0;
}
