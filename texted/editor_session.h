#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/macro/macro_file.h"
#include "shared/program/tones.h"
#include "shared/shared_state.h"
#include "texted/editor_window.h"
#include "texted/text_lines.h"

namespace kv {

// The beep of a character that does not fit at the end of a line, and of a text that reached
// 100 lines.
inline constexpr Tone kLineEndBeep{4000, 0.2};

// One run of the text editor: the text, the window on it and the screen it is shown on.
// The text survives a trapped error: the user goes on editing it.
class EditorSession {
public:
    static constexpr int kStatusRow = 23;
    static constexpr int kPromptRow = 24;
    // Row 23 after the status line: the mode and the full text are shown there.
    static constexpr int kNoteColumn = 67;

    EditorSession(pc::Machine& machine, SharedState& state, ProgramInput& input);

    // The editor's screen, colours and function keys.
    void start();
    // Reads the file of the current name into the text (the request "E").
    void loadCurrentFile();
    // Edits until the user leaves.
    void edit();
    // After a trapped error: "E" leaves the editor (true), any other key goes back to the text.
    bool leaveAfterError();

    // The name of the file edited, without drive and extension, and whether it is a macro.
    const std::string& fileName() const { return fileName_; }
    bool editsMacro() const { return extension_ == "KVM"; }

    std::string message(int number) const;

private:
    // --- the screen (editor_screen.cpp) ---
    void redraw();
    void showLine(int row);
    void showStatus();
    void showNote(std::string_view note);
    void toggleCursor();
    void showKeyLabels();
    void clearPromptRow();
    // `text` on the prompt row, then one key, upper-cased.
    pc::Key askKey(std::string_view text);
    // `text` on the prompt row, then a line typed after it (Esc abandons).
    std::string askLine(std::string_view text);
    // The error beep and `text` on the prompt row, until a key comes; a playing macro ends.
    void report(std::string_view text);
    void limitReached();

    // --- the keys (editor_keys.cpp) ---
    pc::Key nextKey();
    // True when the key leaves the editor.
    bool handle(pc::Key key);
    void type(char c);
    bool handleFunctionKey(int number);
    void handleCursorKey(std::uint8_t scan);
    void showHelp();
    void insertLines();
    void deleteLines();
    // " How many lines [1]?": the count typed, from 1 to `most`.
    int askLineCount(int most);

    // --- files (editor_files.cpp) ---
    void changeDrive();
    // Offers to save a changed text: true when the text is saved or the user lets it go,
    // false when the user cancels with Esc or the save failed.
    bool offerToSave();
    void readFile();
    // F10: true when the text was written.
    bool saveFile();
    // Reads `file` (drive and extension included) into the text at the current line.
    void readInto(const std::string& file, const std::string& shownName);
    // The file a prompt on the prompt row names: typed, picked in the selector, or the
    // current name for Enter.  Nothing when there is no name at all.
    std::optional<MacroFile> askFileName(int prompt);

    // --- printing (editor_print.cpp) ---
    void print();

    pc::Machine& machine_;
    SharedState& state_;
    ProgramInput& input_;
    TextLines text_;
    EditorWindow window_{text_};
    bool insertMode_ = false;
    std::string fileName_;
    std::string extension_;
    std::string dateText_;
};

}  // namespace kv
