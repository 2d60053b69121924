#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pc/files/text_files.h"

namespace kv {

// The text being edited: up to 100 lines, each kept 76 characters wide.  A line is in use
// from the first time the cursor reaches it; every line above it is then in use too, so the
// line count is also the number of the last line in use, and everything counted is saved,
// printed and moved as one block.
class TextLines {
public:
    static constexpr int kMaxLines = 100;
    static constexpr int kWidth = 76;

    TextLines() { reach(1); }

    int count() const { return static_cast<int>(lines_.size()); }
    bool full() const { return count() >= kMaxLines; }
    // Line `number` (1-based) as kept: 76 characters.
    const std::string& line(int number) const;
    // The line, trailing blanks dropped.
    std::string trimmed(int number) const;
    // The last line holding anything but blanks, or 0 when there is none.
    int lastWithText() const;

    // Puts every line up to `number` (at most 100) in use.
    void reach(int number);

    // Editing line `number`, column `column` (both 1-based and in use).
    void overtype(int number, int column, char c);
    // Inserts at the column: the rest moves right and the last character is lost.
    void insert(int number, int column, char c);
    // Deletes at the column: the rest moves left and a blank enters at the end.
    void erase(int number, int column);
    // Blanks from the column to the end of the line.
    void eraseToEnd(int number, int column);

    // Blank lines in front of line `number`; as many as fit under the limit.  Returns how
    // many went in.
    int insertBlank(int number, int howMany);
    // Removes `howMany` lines from `number` on (fewer when the text ends first); the lines
    // below move up.  The text keeps at least its first line.
    void remove(int number, int howMany);
    // Puts `pieces` in front of line `number`, as many as fit under the limit; returns how many.
    int insertLines(int number, const std::vector<std::string>& pieces);

    // The text becomes `pieces`, as many as fit under the limit; returns how many.
    int assign(const std::vector<std::string>& pieces);

    // Whether the text changed since it was last marked saved (loaded, saved, started).
    bool changed() const { return changed_; }
    void markSaved() { changed_ = false; }

private:
    std::string& at(int number);

    std::vector<std::string> lines_;
    bool changed_ = false;
};

// A line of a file as lines of the text: 76-character pieces, an empty line as one blank
// line.  Nothing of a long line is lost.
std::vector<std::string> piecesOf(std::string_view fileLine);
// The pieces of every line of a file, but never more than one past what a text can hold, so
// that a file of a million empty lines costs no more than one of 101 and a reader still sees
// that some did not fit.
std::vector<std::string> piecesOfFile(pc::InputFile& input);

// The file a text saves to: every line through the last one holding text, each up to its last
// non-blank character, ended by CR LF.  An empty text gives an empty file.
std::string savedText(const TextLines& text);

}  // namespace kv
