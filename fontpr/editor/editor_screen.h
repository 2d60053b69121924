#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "fontpr/editor/edit_grid.h"
#include "fontpr/session/fontpr_session.h"

namespace kv {

// The font editor's screen: the grid of cells, the code being edited beside it and the
// symbol display of all 256 codes below.  Rows and columns are 1-based text positions.
class EditorScreen {
public:
    static constexpr int kWorkRow = 23;
    static constexpr int kQuestionRow = 24;
    static constexpr int kMessageRow = 25;

    explicit EditorScreen(FontPrintSession& session);

    // Clears the screen and draws the title, the file line, an empty grid, the labels and
    // the frames round the grid and the character.
    void drawLayout(std::string_view fileName);
    void showCell(const EditGrid& grid, int row, int column);
    void showGrid(const EditGrid& grid);
    // The pen's symbol ("*", "+" or "-") in the cell under the cursor.
    void showPenSymbol(const EditGrid& grid);
    // The code in its field and its character beside the grid.
    void showCode(int code, const BitmapFont& font);
    // Every code in its place below the grid, until `stopped` asks the display to end (it is
    // asked before each of the codes 128-255, which take the longest to draw).
    void showSymbols(const BitmapFont& font, const std::function<bool()>& stopped);
    void showSymbol(int code, const BitmapFont& font);
    // "Wait" on the work row while the grid is being changed.
    void showWait(bool shown);

    void writeAt(int row, int column, std::string_view text);
    void blankRow(int row, int length);
    // The grid cell under a pixel of the screen, if the pixel is inside the grid.
    bool cellAtPixel(int x, int y, int& row, int& column) const;

private:
    // Codes 0-127 as the adapter's characters (a blank for the control codes that move the
    // cursor), codes 128-255 point by point from the font.
    void showCharacter(int row, int column, int code, const BitmapFont& font);
    int pixelY(double unscaled) const;

    FontPrintSession& s_;
};

}  // namespace kv
