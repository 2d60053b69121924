#pragma once

#include <string>
#include <string_view>

#include "graph/editor/memory_editor.h"

// The questions asked before the grid opens, on a cleared screen, each prompt at column 3 of
// its row and its answer typed where the prompt says.
namespace kv::editor {

// [File Create Data]: the answers make the new data set's description and an empty Y memory.
void askForNewDataSet(EditorLink& link, EditorState& editor);
// [Edit] Graph parameters: the start, the X-axis title and the memories' roles asked again.
void askForParameters(EditorLink& link);

// What the two share.
struct Dialogue {
    EditorLink& link;

    void locate(int row, int column) const;
    void show(int row, std::string_view text, int column = kPromptColumn) const;
    // The answer typed at `column` of `row`; Esc abandons the command.
    std::string answerAt(int row, int column) const;
    // One key, upper-cased; Enter is "\r".  Esc abandons the command.
    char key() const;
    // The start of the X axis: the date of point 1 for time series, the lowest X and the step
    // for Series and fixed X values; Other data with X values of their own have none.
    void askStart() const;
    // The X-axis title of Other data.
    void askXAxisTitle() const;
    // The last questions: labels kept, decimals (`decimals` given), the order of X and Y; the
    // result is false when the user wants to answer again.
    bool askLastQuestions(int* decimals) const;

    static constexpr int kPromptColumn = 3;
};

}  // namespace kv::editor
