#pragma once

#include <array>
#include <string>
#include <vector>

#include "shared/menu/menu_choices.h"
#include "shared/shared_state.h"

namespace kv {

// The drawing program's main menu line: "[DRAW]" followed by entry 11.
inline constexpr ChoiceColumns kDrawMainMenu{8, 36};

// The prompt and message tables the start-up component hands to the programs.  The wording
// is ours; every menu entry offers exactly the letters its program's command tree reads, at
// the columns its program shows the choices (for the graphing program graph/menu_columns.h).
std::array<std::string, 55> graphPromptTexts();
std::array<std::string, 45> drawPromptTexts();
// The font program reprograms the function keys from entries 1-10 when it hands back.
std::array<std::string, 11> fontPromptTexts();
// The import program's messages (file/file_messages.h names the entries).
std::vector<std::string> importMessageTexts();
// The text editor's messages (texted/editor_messages.h names the entries).
std::vector<std::string> editorMessageTexts();
// The chart program's messages (piebl/chart_messages.h names the entries).
std::vector<std::string> chartMessageTexts();

// F1-F10 type the function commands of the graphing and drawing programs, which share their
// letters: help, undo, load and save a picture, clear, drive, resolution, redraw, information
// level, quit.
std::array<std::string, 10> functionKeyStrings();

// Puts every program's table into the block.
void fillPromptTables(SharedState& state);

}  // namespace kv
