/*
 * Keeps the text as blank-padded lines of equal width and converts it from and to file form.
 * Changes to a single line go through at(), which marks the text changed; whole lines come in
 * through insertLines() or reach(), which hold the count to 100. On reading, file lines are cut
 * into pieces and padded on insertion; on saving, the padding is stripped again. reach() does not
 * mark a change, so merely moving the cursor down leaves the text unchanged for changed().
 */
#include "texted/text_lines.h"

#include <algorithm>

namespace kv {

namespace {

std::string blankLine() { return std::string(TextLines::kWidth, ' '); }

// Number 0 wraps to a huge index, which the checked at() calls answer with std::out_of_range; code
// that adds the index to an iterator has no such check.
std::size_t indexOf(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

const std::string& TextLines::line(int number) const { return lines_.at(indexOf(number)); }

// Marks the change before anything is written, so code that just reads should use line().
std::string& TextLines::at(int number) {
    changed_ = true;
    return lines_.at(indexOf(number));
}

std::string TextLines::trimmed(int number) const {
    std::string text = line(number);
    // On a blank line the search gives npos, and npos + 1 is 0, so the whole line is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int TextLines::lastWithText() const {
    for (int number = count(); number >= 1; --number) {
        if (line(number).find_first_not_of(' ') != std::string::npos) return number;
    }
    return 0;
}

void TextLines::reach(int number) {
    const int last = std::min(number, kMaxLines);
    while (count() < last) lines_.push_back(blankLine());
}

void TextLines::overtype(int number, int column, char c) { at(number).at(indexOf(column)) = c; }

void TextLines::insert(int number, int column, char c) {
    std::string& text = at(number);
    text.insert(indexOf(column), 1, c);
    // Brings the line back to 76 characters, the width that display and column checks count on.
    text.pop_back();
}

void TextLines::erase(int number, int column) {
    std::string& text = at(number);
    text.erase(indexOf(column), 1);
    text.push_back(' ');
}

void TextLines::eraseToEnd(int number, int column) {
    std::string& text = at(number);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(indexOf(column)), text.end(), ' ');
}

// A negative count is raised to 0 first, as the cast would turn it into a huge size.
int TextLines::insertBlank(int number, int howMany) {
    return insertLines(number, std::vector<std::string>(
                                   static_cast<std::size_t>(std::max(0, howMany)), blankLine()));
}

void TextLines::remove(int number, int howMany) {
    if (number < 1 || number > count() || howMany < 1) return;
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(indexOf(number));
    const auto last = first + std::min<std::ptrdiff_t>(howMany, lines_.end() - first);
    lines_.erase(first, last);
    changed_ = true;
    // Puts one blank line back when all were removed, so count() stays at least 1.
    reach(1);
}

int TextLines::insertLines(int number, const std::vector<std::string>& pieces) {
    // With 98 lines in use and 5 pieces, the first 2 go in. A result below the number of pieces
    // tells the caller that some were left out.
    const int fitting = std::min(static_cast<int>(pieces.size()), kMaxLines - count());
    if (fitting <= 0) return 0;
    std::vector<std::string> kept;
    for (int i = 0; i < fitting; ++i) {
        std::string piece = pieces[static_cast<std::size_t>(i)];
        // Pads short pieces; a longer one would lose its tail here, which is why file lines go
        // through piecesOf() first.
        piece.resize(kWidth, ' ');
        kept.push_back(std::move(piece));
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(indexOf(number)), kept.begin(),
                  kept.end());
    changed_ = true;
    return fitting;
}

int TextLines::assign(const std::vector<std::string>& pieces) {
    // Emptied first so that the new text has all 100 lines to itself. Pieces going in mark the
    // text changed, so a loader has to call markSaved() afterwards.
    lines_.clear();
    const int kept = pieces.empty() ? 0 : insertLines(1, pieces);
    reach(1);
    return kept;
}

std::vector<std::string> piecesOf(std::string_view fileLine) {
    std::vector<std::string> pieces;
    // The test comes last so that an empty line still yields one piece. A line of 160 characters
    // gives pieces of 76, 76 and 8.
    do {
        pieces.emplace_back(fileLine.substr(0, TextLines::kWidth));
        fileLine.remove_prefix(std::min<std::size_t>(fileLine.size(), TextLines::kWidth));
    } while (!fileLine.empty());
    return pieces;
}

std::vector<std::string> piecesOfFile(pc::InputFile& input) {
    constexpr std::size_t kEnough = TextLines::kMaxLines + 1;
    std::vector<std::string> pieces;
    while (!input.atEnd() && pieces.size() < kEnough) {
        for (std::string& piece : piecesOf(input.readLine())) {
            // Checked again here because one long line can pass the limit by itself.
            if (pieces.size() < kEnough) pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

std::string savedText(const TextLines& text) {
    std::string saved;
    // Blank lines between text are kept as a bare CR LF; those after the last text are dropped.
    for (int number = 1; number <= text.lastWithText(); ++number) {
        saved += text.trimmed(number);
        saved += "\r\n";
    }
    return saved;
}

}  // namespace kv
