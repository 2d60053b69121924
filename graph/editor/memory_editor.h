#pragma once

#include <functional>
#include <string>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/shared_state.h"

// The memory editor: the full-screen grid of the data memories, and the dialogues that create
// a data set and edit its parameters before the grid opens.
namespace kv::editor {

// What the editor works with besides the block: the program's input (every key and line of
// the grid and the dialogues comes through it, so macros drive the editor too) and the
// graph's working values it shows and changes.
struct EditorLink {
    pc::Machine& machine;
    SharedState& state;
    ProgramInput& input;
    std::string& heading;  // the graph's heading, its lines joined by carriage returns
    Single zoom = 0;
    // "M" in the grid: the memory commands' menu.  Empty: the menu line is shown and one key
    // read, until the commands are built.
    std::function<void()> memoryMenu;
};

// What the editor keeps between calls.
struct EditorState {
    int row = 7;         // bar row: 2-6 the header rows (page 1 only), 7-22 the data rows
    int column = 0;      // 0-5 the memory columns, kLabelColumn the point labels
    int memoryPage = 0;  // 0: memories 0-5 shown, 6: memories 6-11
    int page = 1;        // 16 points a page
    int decimals = 0;    // the display format: 0-3 decimals
    bool createMode = false;
    bool preserve = false;  // "P": the graph is not drawn anew when the editor ends

    static constexpr int kLabelColumn = 6;

    int memory() const { return memoryPage + column; }
    int point() const { return (page - 1) * 16 + row - 6; }
    bool inHeader() const { return row < 7; }
    bool inLabels() const { return column == kLabelColumn; }
};

enum class EditorOperation {
    kEdit = 1,            // Memory C
    kCreate = 3,          // File Create Data: the creation dialogue, then the grid
    kEditParameters = 4,  // File Edit Data: the parameters asked again, then the grid
    kAppend = 5,          // File Append Data
};

// Runs the operation until the user leaves the grid.  The result is true when the caller
// should draw the graph anew (the user did not press "P").
bool runMemoryEditor(EditorLink& link, EditorState& editor, EditorOperation operation);

}  // namespace kv::editor
