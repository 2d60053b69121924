/*
 * Draws the editor's screen and runs its one-row dialogues. Rows 1 to 22 show the window's part of
 * the text, row 23 the status line with a note after it, and row 24 prompts and errors. redraw()
 * paints everything again, while the smaller methods repaint their own part from the window and
 * the text as they stand at the call. Methods that switch to the status, note or error colour set
 * the text colour again before they return, so later output can rely on it.
 */
#include "texted/editor_colours.h"
#include "texted/editor_messages.h"
#include "texted/editor_session.h"

#include "pc/raster/image.h"
#include "shared/macro/macro.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

namespace em = editor_message;

namespace ec = editor_colour;

// "###": a number right-aligned in three columns.
std::string threeWide(int number) {
    // The length test keeps the unsigned subtraction from wrapping: 7 becomes "  7", and a longer
    // number such as 1000 is left whole.
    std::string text = std::to_string(number);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

}  // namespace

void EditorSession::redraw() {
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
    machine_.text.clear();
    showKeyLabels();
    for (int row = 1; row <= EditorWindow::kRows; ++row) showLine(row);
    showStatus();
    showNote(insertMode_ ? "Insert mode.  " : "Overtype mode.");
}

void EditorSession::showLine(int row) {
    const int number = window_.top() + row;
    const std::string shown = number <= text_.count() ? text_.line(number) : std::string();
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
    machine_.text.putText(row, 1, shown + std::string(TextLines::kWidth - shown.size(), ' '));
}

void EditorSession::showStatus() {
    const pc::ClockReading now = machine_.now();
    const std::string status = "Line:" + signedText(static_cast<Single>(window_.line())) +
                               " Col:" + signedText(static_cast<Single>(window_.column())) +
                               " Total lines=" + threeWide(text_.count()) + " Date: " + dateText_ +
                               " Time: " + pc::timeText(now) + " ";
    machine_.text.setColour(shownColour(machine_.display, ec::kStatus));
    // The padding fills columns up to 66, just before the note, so a shorter status wipes a longer
    // one. The status itself must stay within 66 characters, because the count is unsigned.
    machine_.text.putText(kStatusRow, 1,
                          status + std::string(kNoteColumn - 1 - status.size(), ' '));
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
}

void EditorSession::showNote(std::string_view note) {
    machine_.text.setColour(shownColour(machine_.display, ec::kNote));
    std::string shown(note);
    // Cut or padded to the rest of the row, 14 characters on 80 columns (80 - 67 + 1), so the
    // former note is fully covered.
    shown.resize(static_cast<std::size_t>(machine_.text.columns() - kNoteColumn + 1), ' ');
    machine_.text.putText(kStatusRow, kNoteColumn, shown);
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
}

// The cursor is the cell under it shown inverted; putting it a second time takes it away.
void EditorSession::toggleCursor() {
    // The position is read from the window at the call, so the cursor must be taken away before
    // the window moves. Column 5 starts at dot 32.
    const int height = machine_.text.cellHeight();
    const pc::Image cell(machine_.display.mode(), 8, height, machine_.display.geometry().maxColour);
    machine_.graphics.put(8 * (window_.column() - 1), (window_.row() - 1) * height, cell,
                          pc::PutRule::kXor);
}

void EditorSession::showKeyLabels() {
    std::array<std::string, 10> labels;
    for (int key = 0; key < 10; ++key) labels[key] = message(em::kFirstKeyLabel + key);
    machine_.text.showKeyLine(labels);
}

void EditorSession::clearPromptRow() { machine_.text.writeRow(kPromptRow, {}); }

pc::Key EditorSession::askKey(std::string_view text) {
    machine_.text.setColour(shownColour(machine_.display, ec::kNote));
    machine_.text.writeRow(kPromptRow, text);
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
    machine_.text.locate(kPromptRow, static_cast<int>(text.size()) + 1);
    pc::Key key = input_.dialogueKey();
    // Folding 'y' (121) to 'Y' (89) lets callers compare with capitals alone.
    if (key.code >= 'a' && key.code <= 'z') key.code = static_cast<std::uint8_t>(key.code - 32);
    clearPromptRow();
    return key;
}

// Unlike askKey(), this leaves the prompt and the answer on the row; clearing it is up to the
// caller.
std::string EditorSession::askLine(std::string_view text) {
    machine_.text.writeRow(kPromptRow, text);
    machine_.text.locate(kPromptRow, static_cast<int>(text.size()) + 1);
    return input_.line();
}

void EditorSession::report(std::string_view text) {
    endMacroAtError(state_);
    sound(machine_, tones::kErrorBeep);
    machine_.text.setColour(shownColour(machine_.display, ec::kError));
    machine_.text.writeRow(kPromptRow, text);
    machine_.text.setColour(shownColour(machine_.display, ec::kText));
    // The key is read from the machine, not through input_ as answers are, and its value is
    // dropped.
    machine_.readKey();
    clearPromptRow();
}

// Does not wait for a key: the note stays until the next showNote().
void EditorSession::limitReached() {
    sound(machine_, kLineEndBeep);
    showNote(message(em::kTextFull));
}

}  // namespace kv
