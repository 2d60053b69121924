/*
 * Moves the graph's settings between the session and the numbered text and number slots of the
 * shared state, so that they survive a switch to another program. saveSettings writes the slots,
 * while takeWorkingCopies and restoreGraphSettings read them back, each covering a different part
 * of the layout. Values read back are checked before they replace layout defaults, since a slot
 * may be unwritten or hold something unusable. The heading, data type letter, Z memory and zoom
 * window also have their own pair, takeDataSettings and saveDataSettings, for moving them alone.
 */
#include "graph/settings_copies.h"

#include <array>
#include <cmath>
#include <string>

#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace ts = text_setting;
namespace ns = number_setting;

// lround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3, whereas a plain cast would
// cut both to 2.
int whole(Single value) { return static_cast<int>(std::lround(value)); }
int wholeText(const std::string& text) { return static_cast<int>(std::lround(valueOfText(text))); }
Single realText(const std::string& text) { return static_cast<Single>(valueOfText(text)); }

// A setting text that is empty was never written (a first start): the field keeps its
// default.
template <class Field>
void takeText(Field& field, const std::string& text) {
    // Only an empty text keeps the default; a stored "0" is a real value and is taken.
    if (!text.empty()) field = static_cast<Field>(wholeText(text));
}

// The layout values the setting texts carry, each with its text.
struct LayoutText {
    // A pointer to member lets one loop reach a different layout field for each row.
    int GraphLayout::*field;
    int index;
};
// Both restoreGraphSettings and saveSettings walk this table, so a row added here is carried in
// both directions, and each field is read from the slot it was written to.
constexpr std::array kLayoutTexts{
    LayoutText{&GraphLayout::bottomPixel, ts::kFrameBottomPixel},
    LayoutText{&GraphLayout::rightPixel, ts::kFrameRightPixel},
    LayoutText{&GraphLayout::topPixel, ts::kFrameTopPixel},
    LayoutText{&GraphLayout::rightFrameColumn, ts::kFrameRightColumn},
    LayoutText{&GraphLayout::topDivisions, ts::kFrameFurtherFirst},
    LayoutText{&GraphLayout::leftPixel, ts::kFrameFurtherFirst + 1},
};
// The last further value is the graph engine's; the grid style is not carried, because every
// start sets it to its default.
constexpr int kLastFrameValueText = ts::kFrameFurtherFirst + 2;

// Edges that enclose no graph (tables written by something else) give the default layout,
// so no later computation meets an empty or inverted area.
bool enclosesAGraph(const GraphLayout& layout) {
    // Both comparisons are strict, so an area of zero width or height is refused too: a left and
    // right pixel of 311 fail.
    return layout.topPixel < layout.bottomPixel && layout.leftPixel < layout.rightPixel &&
           layout.topDivisions >= 1;
}

}  // namespace

void takeWorkingCopies(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    GraphLayout& layout = graph.frame.layout;
    const SharedState& s = graph.state;
    layout.xTitleColumn = wholeText(s.settingTexts[ts::kXTitleColumn]);
    takeText(layout.xTitleRow, s.settingTexts[ts::kXTitleRow]);
    g.xTitleRowLimit = 23;
    const int leftColumn = whole(s.settingNumbers[ns::kLeftFrameColumn]);
    // A column below 2, such as 0, leaves the layout's own column in place.
    if (leftColumn >= 2) setLeftFrameColumn(layout, leftColumn);
    // Read back from the layout instead of the slot, so it matches the column in use even when the
    // stored one was refused.
    g.savedLeftFrameColumn = layout.leftFrameColumn;
    const int grid = whole(s.settingNumbers[ns::kGridType]);
    // The range test comes before the cast, which would otherwise turn a stray number into a grid
    // type that doesn't exist.
    if (grid >= 0 && grid <= 2) layout.grid = static_cast<GridType>(grid);
    layout.yLabelsRight = whole(s.settingNumbers[ns::kYLabelsRight]) == 1;
    const int frameType = whole(s.settingNumbers[ns::kFrameType]);
    // The range starts at -1 here, unlike the grid's, so a negative frame type can be a valid
    // choice.
    if (frameType >= -1 && frameType <= 2) layout.frame = static_cast<FrameType>(frameType);
}

void restoreGraphSettings(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    const SharedState& s = graph.state;
    // Working on a copy makes the table's values all or nothing: a stored top pixel of 200 over a
    // bottom pixel of 100 rejects the right edge and the columns as well. Fields outside the table
    // keep what the current layout holds, including anything takeWorkingCopies has already put
    // there.
    GraphLayout layout = graph.frame.layout;
    for (const LayoutText& text : kLayoutTexts) {
        takeText(layout.*text.field, s.settingTexts[text.index]);
    }
    if (enclosesAGraph(layout)) graph.frame.layout = layout;
    g.frameLabelPixelRow = realText(s.settingTexts[ts::kFrameLabelPixelRow]);
    g.lastFrameValue = realText(s.settingTexts[kLastFrameValueText]);
    g.valueLabelMark = s.settingTexts[ts::kValueLabelMark];
    // The array's size sets how many consecutive slots are read. The loop in saveSettings uses the
    // same first slot and size, so the two stay matched.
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
    const GraphLayout& layout = graph.frame.layout;
    SharedState& s = graph.state;
    // Marks the graph as the origin of the stored state; the switches get this from here without
    // setting it themselves.
    s.originCode = origin_code::kFromGraph;
    s.settingTexts[ts::kXTitleColumn] = numberText(static_cast<Single>(layout.xTitleColumn));
    s.settingTexts[ts::kXTitleRow] = numberText(static_cast<Single>(layout.xTitleRow));
    for (const LayoutText& text : kLayoutTexts) {
        s.settingTexts[text.index] = numberText(static_cast<Single>(layout.*text.field));
    }
    s.settingTexts[ts::kFrameLabelPixelRow] = numberText(g.frameLabelPixelRow);
    s.settingTexts[kLastFrameValueText] = numberText(g.lastFrameValue);
    // Writes the heading, type letter, Z memory and zoom window, which is why the assignments
    // around this call leave them out.
    saveDataSettings(graph);
    s.settingTexts[ts::kValueLabelMark] = g.valueLabelMark;
    for (std::size_t i = 0; i < g.promptColours.size(); ++i) {
        s.settingNumbers[ns::kPromptColourFirst + i] = g.promptColours[i];
    }
    s.settingNumbers[ns::kValueLabels] = g.valueLabels;
    s.settingNumbers[ns::kCurrencyMark] = g.currencyMark;
    s.settingNumbers[ns::kPercentMark] = g.percentMark;
    for (std::size_t i = 0; i < g.engineSwitches.size(); ++i) {
        s.settingNumbers[ns::kEngineSwitchFirst + i] = g.engineSwitches[i];
    }
    s.settingNumbers[ns::kLeftFrameColumn] = static_cast<Single>(layout.leftFrameColumn);
    s.settingNumbers[ns::kGridType] = static_cast<Single>(static_cast<int>(layout.grid));
    // Stored as 1 or 0 because takeWorkingCopies accepts only 1 as labels on the right.
    s.settingNumbers[ns::kYLabelsRight] = layout.yLabelsRight ? 1 : 0;
    // The start takes the frame type from here too, so a frame chosen before a switch is
    // still the frame after it.
    s.settingNumbers[ns::kFrameType] = static_cast<Single>(static_cast<int>(layout.frame));
}

// The Z memory and zoom window are also read by restoreGraphSettings, but the heading and type
// letter are taken only here.
void takeDataSettings(GraphSession& graph) {
    GraphSettings& g = graph.settings;
    const SharedState& s = graph.state;
    g.heading = s.settingTexts[ts::kHeading];
    g.dataTypeLetter = s.settingTexts[ts::kDataTypeLetter];
    g.zMemory = s.settingNumbers[ns::kZMemory];
    g.zoomWindow = s.settingNumbers[ns::kZoomWindow];
}

void saveDataSettings(GraphSession& graph) {
    const GraphSettings& g = graph.settings;
    SharedState& s = graph.state;
    s.settingTexts[ts::kHeading] = g.heading;
    s.settingTexts[ts::kDataTypeLetter] = g.dataTypeLetter;
    s.settingNumbers[ns::kZMemory] = g.zMemory;
    s.settingNumbers[ns::kZoomWindow] = g.zoomWindow;
}

}  // namespace kv
