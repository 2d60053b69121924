#pragma once

#include <string_view>

#include "draw/draw_session.h"

namespace kv {

// Prompt-table entries of the drawing program (SharedState::drawPromptTexts).
namespace draw_entry {
inline constexpr int kMainMenu = 11;
inline constexpr int kKeyHint = 12;  // followed by a blank and the four arrows
inline constexpr int kMouseHint = 13;
inline constexpr int kBlockMisfit = 14;
inline constexpr int kMouseHint2 = 15;
inline constexpr int kKeyHint2 = 16;
inline constexpr int kPanelFirst = 17;  // 17-31: the command summary panel
inline constexpr int kPanelLast = 31;
inline constexpr int kPanelMouseHint = 32;  // 32 and 34 with the mouse, 33 and 35 without
inline constexpr int kPanelKeyHint = 33;
inline constexpr int kHelpMissing = 41;
inline constexpr int kSettingsNotSaved = 42;
inline constexpr int kBlockFileMissing = 43;
inline constexpr int kFileMissing = 44;
}  // namespace draw_entry

inline constexpr std::string_view kDrawTitle = "[DRAW]";

const std::string& drawText(const DrawSession& draw, int entry);

// The prompt rows: row 1 and the hint rows below it.
void clearPromptRows(DrawSession& draw);
// `line1` from row 1, column 1, and `line2` on the next row, each row blanked first.
void showPrompt(DrawSession& draw, std::string_view line1, std::string_view line2 = {});
// Text put at a place of the prompt rows without blanking them.
void putPromptText(DrawSession& draw, int row, int column, std::string_view text);

// The main menu: "[DRAW]" and entry 11 on row 1, the key hints below; counts the resolution
// countdown down.
void showMenu(DrawSession& draw);

// Row 25 as the key-line mode has it: the status line with the colour swatch (mode 0), the
// function-key labels (1), or blank (2).
void showKeyLineRow(DrawSession& draw);
// The status line alone, in key-line mode 0.
void showStatusLine(DrawSession& draw);
void clearStatusRow(DrawSession& draw);

// The error beep of the drawing program, and the tone of a refused command key.
void errorTone(DrawSession& draw);
void refusedTone(DrawSession& draw);

// The cursor is hidden for `change` and shown again after it.
template <class Change>
void withCursorHidden(DrawSession& draw, Change&& change) {
    draw.cursor.hide(draw.machine.graphics);
    change();
    draw.cursor.show(draw.machine.graphics);
}

}  // namespace kv
