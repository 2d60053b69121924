/*
 * Walks through a file's lines carrying a current row, column and colour. Directives change these
 * and produce no output; other lines are recorded at the current place and move the row down. A
 * setting therefore lasts until a later directive changes it, and the column stays put from line
 * to line.
 */
#include "graph/placement/text_file_layout.h"

#include <algorithm>
#include <array>

#include "graph/placement/text_cursor.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr char kDirectiveMark = '!';
constexpr std::size_t kRowDigits = 2;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int numberIn(std::string_view text, int lowest, int highest) {
    // The number is clamped while still a double, so a huge one is brought into range before the
    // conversion to int.
    const double number = basicInt(valueOfText(text));
    return static_cast<int>(
        std::clamp(number, static_cast<double>(lowest), static_cast<double>(highest)));
}

}  // namespace

std::optional<int> directiveColour(char digit) {
    constexpr std::array<int, 8> kColours{15, 10, 12, 14, 11, 13, 6, 4};
    if (digit < '1' || digit > '8') return std::nullopt;
    return kColours[static_cast<std::size_t>(digit - '1')];
}

std::vector<PlacedLine> layOutTextFile(const std::vector<std::string>& lines,
                                       const TextFileStart& start) {
    std::vector<PlacedLine> placed;
    int row = start.row;
    int column = start.column;
    std::optional<int> colour;
    for (const std::string& line : lines) {
        if (line.empty() || line.front() != kDirectiveMark) {
            // Counts the cells from the column to the row's end: column 78 of 80 leaves room for 3
            // characters.
            const auto room = static_cast<std::size_t>(start.columns - column + 1);
            PlacedLine shown{row, column, colour, line.substr(0, room), row == kLastTextRow};
            placed.push_back(std::move(shown));
            row = std::min(row + 1, kLastTextRow);
            continue;
        }
        // The min keeps substr within range for a line of "!" alone, which then matches no
        // directive.
        const std::string_view argument =
            std::string_view(line).substr(std::min<std::size_t>(2, line.size()));
        switch (line.size() > 1 ? upper(line[1]) : '\0') {
            case 'C': column = numberIn(argument, 1, start.columns); break;
            case 'R':
                // Digits after the second are dropped, so "!R105" means row 10.
                row = numberIn(argument.substr(0, kRowDigits), kFirstTextRow, kLastTextRow);
                break;
            case 'P':
                if (start.ega && !argument.empty()) {
                    if (const auto ink = directiveColour(argument.front())) colour = ink;
                }
                break;
            default: break;
        }
    }
    return placed;
}

}  // namespace kv
