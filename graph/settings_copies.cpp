#include "graph/settings_copies.h"

#include <cmath>
#include <string>

#include "shared/text_value.h"

namespace kv {

namespace {

namespace ts = text_setting;
namespace ns = number_setting;

int whole(Single value) { return static_cast<int>(std::lround(value)); }
int wholeText(const std::string& text) { return static_cast<int>(std::lround(valueOfText(text))); }
Single realText(const std::string& text) { return static_cast<Single>(valueOfText(text)); }

// Each frame value and the setting text that carries it.
template <class Settings>
auto frameValues(Settings& g) {
    return std::array{
        std::pair{&g.frameBottomPixel, ts::kFrameBottomPixel},
        std::pair{&g.frameRightPixel, ts::kFrameRightPixel},
        std::pair{&g.frameTopPixel, ts::kFrameTopPixel},
        std::pair{&g.frameRightColumn, ts::kFrameRightColumn},
        std::pair{&g.frameLabelPixelRow, ts::kFrameLabelPixelRow},
        std::pair{&g.furtherFrameValues[0], ts::kFrameFurtherFirst},
        std::pair{&g.furtherFrameValues[1], ts::kFrameFurtherFirst + 1},
        std::pair{&g.furtherFrameValues[2], ts::kFrameFurtherFirst + 2},
    };
}

}  // namespace

void takeWorkingCopies(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    const SharedState& s = graph.state;
    g.lastMacroName = s.settingTexts[ts::kLastMacroName];
    g.xTitleColumn = wholeText(s.settingTexts[ts::kXTitleColumn]);
    g.xTitleRow = wholeText(s.settingTexts[ts::kXTitleRow]);
    g.xTitleRowLimit = 23;
    g.leftFrameColumn = whole(s.settingNumbers[ns::kLeftFrameColumn]);
    g.savedLeftFrameColumn = g.leftFrameColumn;
    g.savedInfoLevel = s.settingNumbers[ns::kSavedInfoLevel];
    g.gridType = whole(s.settingNumbers[ns::kGridType]);
    g.yLabelsRight = whole(s.settingNumbers[ns::kYLabelsRight]);
    g.frameType = whole(s.settingNumbers[ns::kFrameType]);
}

void restoreGraphSettings(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    const SharedState& s = graph.state;
    for (const auto& [value, index] : frameValues(g)) *value = realText(s.settingTexts[index]);
    g.valueLabelMark = s.settingTexts[ts::kValueLabelMark];
    for (std::size_t i = 0; i < g.promptColours.size(); ++i) {
        g.promptColours[i] = s.settingNumbers[ns::kPromptColourFirst + i];
    }
    g.zMemory = s.settingNumbers[ns::kZMemory];
    g.zoomWindow = s.settingNumbers[ns::kZoomWindow];
    g.valueLabels = s.settingNumbers[ns::kValueLabels];
    g.currencyMark = s.settingNumbers[ns::kCurrencyMark];
    g.percentMark = s.settingNumbers[ns::kPercentMark];
    for (std::size_t i = 0; i < g.engineSwitches.size(); ++i) {
        g.engineSwitches[i] = s.settingNumbers[ns::kEngineSwitchFirst + i];
    }
}

void saveSettings(GraphSession& graph) {
    const GraphSettings& g = graph.settings;
    SharedState& s = graph.state;
    s.originCode = origin_code::kFromGraph;
    s.settingTexts[ts::kXTitleColumn] = numberText(static_cast<Single>(g.xTitleColumn));
    s.settingTexts[ts::kXTitleRow] = numberText(static_cast<Single>(g.xTitleRow));
    for (const auto& [value, index] : frameValues(g)) s.settingTexts[index] = numberText(*value);
    s.settingTexts[ts::kDataTypeLetter] = g.dataTypeLetter;
    s.settingTexts[ts::kHeading] = g.heading;
    s.settingTexts[ts::kValueLabelMark] = g.valueLabelMark;
    for (std::size_t i = 0; i < g.promptColours.size(); ++i) {
        s.settingNumbers[ns::kPromptColourFirst + i] = g.promptColours[i];
    }
    s.settingNumbers[ns::kZMemory] = g.zMemory;
    s.settingNumbers[ns::kZoomWindow] = g.zoomWindow;
    s.settingNumbers[ns::kValueLabels] = g.valueLabels;
    s.settingNumbers[ns::kCurrencyMark] = g.currencyMark;
    s.settingNumbers[ns::kPercentMark] = g.percentMark;
    for (std::size_t i = 0; i < g.engineSwitches.size(); ++i) {
        s.settingNumbers[ns::kEngineSwitchFirst + i] = g.engineSwitches[i];
    }
    s.settingNumbers[ns::kLeftFrameColumn] = static_cast<Single>(g.leftFrameColumn);
    s.settingNumbers[ns::kSavedInfoLevel] = g.savedInfoLevel;
    s.settingNumbers[ns::kGridType] = static_cast<Single>(g.gridType);
    s.settingNumbers[ns::kYLabelsRight] = static_cast<Single>(g.yLabelsRight);
    // The start takes the frame type from here too, so a frame chosen before a switch is
    // still the frame after it.
    s.settingNumbers[ns::kFrameType] = static_cast<Single>(g.frameType);
}

}  // namespace kv
