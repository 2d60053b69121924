#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "shared/values/number_text.h"

namespace kv {

// The data memories.  Memories 0-12 are named "0"-"9", "T" (10), "E" (11) and "U" (12, the
// undo memory); 13 is an unnamed work memory.  The data file stores memories 0-11 only.
inline constexpr int kMemoryCount = 14;
inline constexpr int kMaxPoints = 1024;
inline constexpr int kUndoMemory = 12;
inline constexpr int kWorkMemory = 13;
inline constexpr int kLabelSlots = 71;
// DataMemoryBank::undoCopyOf when the undo memory holds no undo copy.
inline constexpr int kNoUndoCopy = -1;

struct DataMemory {
    // Points 1-1024; index 0 exists so that point i is values[i], and holds no data.
    std::array<Single, kMaxPoints + 1> values{};
    Single count = 0;        // points in use, a whole number 0-1024
    Single monthOrLowX = 0;  // time series: month of point 1; otherwise the lowest X
    Single yearOrXStep = 0;  // time series: two-digit year of point 1; otherwise the X step
    Single dataType = 0;
    std::string title;
    std::string units;

    friend bool operator==(const DataMemory&, const DataMemory&) = default;
};

// The file-wide description that goes with the memories.  The current data type is the
// block's `dataType`, the heading is setting text 36, and the Y, X and Z memory numbers are
// setting numbers 23-25: each is held once, where every program already looks for it.
struct DataSetInfo {
    Single startMonthOrLowX = 0;
    Single startYearOrXStep = 0;

    friend bool operator==(const DataSetInfo&, const DataSetInfo&) = default;
};

// Label slots: 1 graph title, 2 data file name, 3 data-type letter, 4 start date as typed,
// 5 Y-axis title, 6 X-axis title, 7-70 point labels (point i uses slot i + 6).  Slot 0 is
// not used.
namespace label {
inline constexpr int kGraphTitle = 1;
inline constexpr int kDataFileName = 2;
inline constexpr int kDataTypeLetter = 3;
inline constexpr int kStartDate = 4;
inline constexpr int kYAxisTitle = 5;
inline constexpr int kXAxisTitle = 6;
inline constexpr int kFirstPointLabel = 7;
}  // namespace label

struct DataMemoryBank {
    std::array<DataMemory, kMemoryCount> memories{};
    DataSetInfo info;
    std::array<std::string, kLabelSlots> labels{};
    // The memory the undo memory holds a copy of, or kNoUndoCopy (graph/data/undo_memory.h).
    int undoCopyOf = kNoUndoCopy;

    friend bool operator==(const DataMemoryBank&, const DataMemoryBank&) = default;
};

// Indices of `settingTexts` with a fixed meaning.  The others are carried unchanged.
namespace text_setting {
inline constexpr int kPlotFileName = 0;
inline constexpr int kPlotterDeviceLine = 1;
inline constexpr int kPlotterInitialisation = 2;
inline constexpr int kPlotterScaling = 3;
inline constexpr int kEditorExtension = 4;  // "KVM" or "KVT" for the text editor
inline constexpr int kFontHeading = 7;      // heading handed to the font program, or empty
inline constexpr int kXTitleColumn = 15;
inline constexpr int kXTitleRow = 16;
inline constexpr int kFrameBottomPixel = 17;
inline constexpr int kFrameRightPixel = 18;
inline constexpr int kFrameTopPixel = 19;
inline constexpr int kFrameRightColumn = 20;
inline constexpr int kFrameLabelPixelRow = 21;
inline constexpr int kFrameFurtherFirst = 23;  // 23-25: further frame values
inline constexpr int kPlotterScalingTail = 31;
inline constexpr int kPlotterPrefix = 32;
inline constexpr int kDataTypeLetter = 33;
inline constexpr int kPlotterKind = 34;
inline constexpr int kHeading = 36;
inline constexpr int kDateStyle = 37;    // "A", "G" or "S": how the statistics list shows the date
inline constexpr int kDrawingText = 38;  // carried by the settings file for the drawing program
inline constexpr int kLastMacroName = 39;
inline constexpr int kValueLabelMark = 40;
inline constexpr int kDataFileName = 41;
inline constexpr int kCount = 42;
}  // namespace text_setting

// Indices of `settingNumbers` with a fixed meaning.  The others are carried unchanged.
namespace number_setting {
inline constexpr int kXLabelPosition = 11;  // 0 none, 1 on the axis, 2 above the graph
inline constexpr int kYLabelsShown = 12;
inline constexpr int kTextColumns = 14;
inline constexpr int kPromptColourFirst = 15;  // 15-18: the four prompt-line colours
inline constexpr int kYMean = 19;
inline constexpr int kYStandardDeviation = 20;
inline constexpr int kMacroStepDisplay = 21;
inline constexpr int kMacroRecording = 22;
inline constexpr int kYMemory = 23;
inline constexpr int kXMemory = 24;
inline constexpr int kZMemory = 25;
inline constexpr int kZoomWindow = 26;
inline constexpr int kValueLabels = 27;
inline constexpr int kCurrencyMark = 28;
inline constexpr int kPercentMark = 29;
inline constexpr int kEditorRedrew = 31;
inline constexpr int kColourFillMode = 32;
inline constexpr int kHighlightColumn = 33;  // the menu line's highlight column
inline constexpr int kHintPending = 34;      // above 0: the next question starts with a hint
inline constexpr int kFrameType = 35;        // -1 shadow, 0 box, 1 L-shape, 2 none
inline constexpr int kHeadingInFont = 36;
inline constexpr int kHeadingToFontProgram = 37;
inline constexpr int kEngineSwitchFirst = 41;  // 41-43
inline constexpr int kLeftFrameColumn = 44;
inline constexpr int kSavedInfoLevel = 45;
inline constexpr int kGridType = 46;  // 0 none, 1 dots, 2 lines
inline constexpr int kYLabelsRight = 47;
inline constexpr int kLaserJetScreen = 48;  // number of the next LaserJet print file
inline constexpr int kFrameEdit = 56;
inline constexpr int kFillColour = 57;
inline constexpr int kFunctionKeyCommand = 58;  // 1 while a function-key command runs
inline constexpr int kCount = 59;
}  // namespace number_setting

// `switchCode` values.
namespace switch_code {
inline constexpr int kBare = 0;        // not started by the suite: end at once
inline constexpr int kFirstStart = 1;  // read the settings file
inline constexpr int kNormal = 2;
inline constexpr int kScreenPrint = 3;  // the graphing program sent a screen print
}  // namespace switch_code

// `originCode` values the graphing program writes or reads.
namespace origin_code {
inline constexpr int kReturnWhileMacroPlays = -1;
inline constexpr int kFromDraw = 1;
inline constexpr int kFromGraph = 2;
inline constexpr int kRunStartMacro = 20;
}  // namespace origin_code

// Fields only the drawing program gives a meaning to; everyone else carries them.  They
// travel in the settings file as its items 13, 14, 16, 17 and 24.
struct DrawingFields {
    int mouseFlag1 = 0;  // the menu line's two mouse state flags, set by starting the mouse
    int mouseFlag2 = 0;
    int increment = 5;  // cursor step of one key press
    Single cursorColour = 15;
    std::string fillPatternLetter = "A";

    friend bool operator==(const DrawingFields&, const DrawingFields&) = default;
};

// What the plotter driver leaves for the chart program.  No program of the suite sets these
// except the chart program's own pen and character size.
struct PlotterFields {
    int output = 0;        // 1: add plotter commands while drawing a chart
    int driverWrites = 0;  // 0: the chart program writes the plot file itself
    std::string buffer;    // the collected plotter commands
    std::string deviceLine;
    int penCount = 1;
    int paperCode = 0;
    int windowA = 0;
    int windowB = 0;
    int rotation = 0;
    int currentPen = 1;
    Single characterWidth = 0;
    Single characterHeight = 0;

    friend bool operator==(const PlotterFields&, const PlotterFields&) = default;
};

// The shared state block: the one record every program of the suite declares identically and
// that survives every program switch.  Its fields arrive with the start-up component; a
// program reads it at start and leaves every field it does not own as it found it.
struct SharedState {
    // Program switching and requests between programs.
    int switchCode = switch_code::kBare;
    int originCode = 0;
    std::string subCommand;
    std::string printRequest;  // "E": the graphing program asks for a screen print
    int drawColour = 0;
    int printScreenMaxX = 0;
    int pictureProgram = 0;  // non-zero: the Draw command starts the chart program
    int blockChart = 0;      // above 0: block chart requested, the number of layers
    int blockMemories = 5;

    // The display.
    Single monochromeDisplay = 0;
    Single egaAdapter = 0;
    Single screenMode = 0;  // 1 320x200, 2 640x200, 3 or more a paged mode
    Single screenMaxX = 0;
    Single verticalScale = 1;
    int textColumns = 80;

    // Colours.
    Single maxColour = 0;
    Single hiResColour = 0;
    Single drawingColour = 0;
    int colourSelect320 = 0;
    int cgaColour640 = 0;
    Single palette320 = 0;
    Single egaBackground = 0;
    Single egaForeground = 0;
    // The colour the inside of the graph frame is painted with on EGA (Alter C, Background).
    int fillColour = 0;

    Single infoLevel = 0;  // 0 status line, 1 function-key line, 2 neither, 3 as 2 with hints
    int mouseInUse = 0;

    // Files.
    std::string dataDrive;  // put in front of every file name, such as "B:"
    std::string dataFileName;
    std::string pictureFileName;
    std::string fileNameWork;
    std::string fontNumber = "0";

    // Macros.
    Single macroPlaying = 0;
    std::string macroText;
    int macroPosition = 0;

    // Copies of the current Y memory, for the next program to show and follow.
    std::string currentTitle;
    std::string currentUnits;
    Single dataType = 0;
    Single pointCount = 0;
    Single firstPeriod = 0;
    Single firstYear = 0;
    Single pointCountWork = 0;
    Single panOffset = 0;
    Single startOffset = 0;
    // The periods the Y memory's start has moved (later: up) by lead, lag and rate of change
    // since the data set was loaded; a load sets it back to 0.
    Single shiftCounter = 0;
    Single smoothingFactor = 0;

    // The statistics last worked out, for the graph drawing and the statistics list.
    Single statLow = 0;
    Single statHigh = 0;
    Single statTotal = 0;
    Single statMean = 0;
    Single statSDev = 0;
    Single statXYCor = 0;
    // The lines the user hid in the statistics list (Title, Date, Low, High, Total, Mean,
    // SDev., XYCor); the text editor draws the list too.
    std::array<bool, 8> statisticsHidden{};

    // Settings carried across switches (index names in text_setting and number_setting).
    std::array<std::string, text_setting::kCount> settingTexts{};
    std::array<Single, number_setting::kCount> settingNumbers{};

    // Prompt and message texts, one table a program; each program reads only its own.
    std::array<std::string, 55> promptTexts{};  // the graphing program
    std::array<std::string, 45> drawPromptTexts{};
    std::array<std::string, 11> fontPromptTexts{};
    std::vector<std::string> chartMessages;
    std::vector<std::string> editorMessages;
    std::vector<std::string> importMessages;

    DataMemoryBank bank;
    DrawingFields drawing;
    PlotterFields plotter;

    friend bool operator==(const SharedState&, const SharedState&) = default;
};

// The one question of which adapter the suite runs on, asked of the block as every program
// sees it.
inline bool isEga(const SharedState& s) { return s.egaAdapter == 1; }

}  // namespace kv
