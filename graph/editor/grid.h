#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/editor/display_format.h"
#include "graph/editor/memory_editor.h"
#include "graph/editor/screen_painter.h"

// The grid while it runs: what it shows besides the memories (the edit and prompt
// lines), the keys, and the changes they make.
namespace kv::editor {

inline constexpr int kFirstDataRow = 7;
inline constexpr int kLastDataRow = 22;
inline constexpr int kFirstHeaderRow = 2;
inline constexpr int kPointsPerPage = kLastDataRow - kFirstDataRow + 1;
inline constexpr int kLastPage = kMaxPoints / kPointsPerPage;
inline constexpr int kFirstCellColumn = 8;
inline constexpr int kLabelScreenColumn = 68;
inline constexpr int kLabelShown = 12;

// The texts of the rows that are not the grid's own.
struct GridLines {
    std::string edit;    // row 24: the field being edited
    std::string prompt;  // row 25
    bool helpBox = false;
};

// The whole screen of the grid as it stands.
ScreenText gridScreen(const EditorLink& link, const EditorState& editor, const GridLines& lines);

// The screen column where a bar column begins.
inline int screenColumnOf(int column) {
    return column == EditorState::kLabelColumn ? kLabelScreenColumn
                                               : kFirstCellColumn + column * kCellWidth;
}

// The graph's place as the editor found it, put back when it ends.
struct GraphStart {
    Single pan = 0;
    Single firstPeriod = 0;  // for Series and Other data the lowest X
    Single firstYear = 0;    // for Series and Other data the X step
    DataSetInfo info;
};

class Grid {
public:
    Grid(EditorLink& link, EditorState& editor, GraphStart& start);

    // Reads and acts on keys until the user leaves the grid.
    void run();

private:
    // Movement (grid_moves.cpp).  False when the key is no movement.
    bool move(pc::Key key);
    void down();
    void up();
    void sideways(int step);
    void turnPage(int step);
    void home();
    void end();

    void waitForMouseOrKey();
    void dispatch(pc::Key key);
    void typed(char key);

    // Changes (grid_changes.cpp, grid_fields.cpp).
    void newValue(char first);
    void editHeader(char first);
    void editLabel(char first);
    void insert();
    void remove();
    void recalculate();
    void help();
    void memoryMenu();
    void toggleLabels();

    // A line typed on row 25 after `prompt`, going on from `typed`; row 24 shows `current`.
    // Nothing when the user left it with Esc.
    std::optional<std::string> enterLine(std::string_view prompt, std::string_view current,
                                         std::string typed);
    // One key answering `question` on row 25, upper-cased.
    char ask(std::string_view question);
    void show();
    std::string currentField() const;
    void refuse();
    void limit();
    DataMemory& current();
    DataMemory& memory(int number);
    void pointsOfGraph(Single count);

    EditorLink& link_;
    EditorState& editor_;
    GraphStart& start_;
    ScreenPainter painter_;
    GridLines lines_;
    int columnBeforeLabels_ = 0;
    bool leaving_ = false;
};

}  // namespace kv::editor
