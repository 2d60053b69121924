#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "graph/editor/memory_editor.h"
#include "graph/frame/graph_area.h"
#include "graph/types/drawing_state.h"
#include "pc/machine/machine.h"
#include "shared/data/data_file.h"
#include "shared/input/program_input.h"
#include "shared/pictures/picture_copy.h"
#include "shared/program/program_host.h"
#include "shared/shared_state.h"

namespace kv {

// Working copies of the graph settings the setting tables carry across program switches.
// The start-up takes them from the tables and "save settings" puts them back.  Setting
// numbers 21-24 (macro step display and recording, Y and X memory) are used in place; the
// graph layout (edges, grid, frame type, Y-label side, X-title place) is GraphSession::frame.
struct GraphSettings {
    int xTitleRowLimit = 23;
    int savedLeftFrameColumn = 4;  // put back after a block chart
    int xLabelPosition = 1;
    int yLabels = 1;
    // Carried for the graph engine (setting texts 21 and 25); the rest of the frame geometry
    // is GraphSession::frame.
    Single frameLabelPixelRow = 0;
    Single lastFrameValue = 0;
    std::string valueLabelMark;  // "V" when value labels are on
    std::array<Single, 4> promptColours{};
    Single zMemory = 2;
    Single zoomWindow = 0;
    Single valueLabels = 0;
    Single currencyMark = 0;
    Single percentMark = 0;
    std::array<Single, 3> engineSwitches{};
    std::string dataTypeLetter;
    std::string heading;
};

enum class ColumnType { kNormal };

// What the graph-type prompts offer as the last choice; kept until changed.
struct GraphTypeChoices {
    int columnCount = 2;  // memories per column group, 2-9
    char dotSymbol = '1';
};

// The graphing program while it runs: the machine, the block, the program host and its own
// working state.  Nothing here survives a switch; what must survive goes into the block.
struct GraphSession {
    GraphSession(pc::Machine& machine, SharedState& state, ProgramHost& host);

    DataMemory& yMemory();
    int yMemoryNumber() const;
    bool macroPlays() const;
    bool recording() const;

    pc::Machine& machine;
    SharedState& state;
    ProgramHost& host;
    // Every answer the program reads: the user's, or the playing macro's (graph_input.h).
    ProgramInput input;

    // The graph kept before a command on a screen without a second display page, for the
    // undo and for putting it back after a full-screen dialogue.
    std::optional<PictureCopy> keptScreen;
    std::string versionText;
    std::string bannerPrefix;
    std::string macroLineEnd;
    double cellHeight = 8;
    bool firstStart = false;
    bool memoriesChanged = false;
    std::string pendingAnswer;
    ColumnType columnType = ColumnType::kNormal;
    GraphSettings settings;
    // The graph area: its layout, grid and frame, its scales and whether it is set up.
    GraphFrame frame;
    // The data-file link, with the run's count of read errors.
    DataFiles dataFiles;
    // The drawing state of the graph engine, which a reset of the graph state clears.
    GraphDrawing drawing;
    GraphTypeChoices choices;
    // Where the memory editor's bar stood and how it shows the values, for its next call.
    editor::EditorState editor;
    // Set to 2 by a change of resolution and counted down once a pass of the command loop, so
    // it is 1 exactly while the command after the change runs: an undo then changes back.
    int resolutionUndo = 0;

    // A macro the start-up asked for, to be started from its beginning by the macro player.
    std::optional<std::string> macroToStart;
    // The stem of the help notes shown last: after the plotter notes ("GP") the help topics
    // offer them again in place of the print notes.
    std::string lastHelpStem;
    // Saves the memories into the data file when the user quits with changed memories; the
    // start wires in the data-file command.
    std::function<void(GraphSession&)> saveMemories;
};

}  // namespace kv
