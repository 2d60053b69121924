/*
 * Finds where the menu highlight may go next by walking the screen one cell at a time. The two
 * step functions define the circular path over one or two prompt lines, and search follows that
 * path until the shown character is a stop. Nothing is kept between calls: the caller passes in
 * the current position and stores the result.
 */
#include "shared/menu/menu_choices.h"

namespace kv {

namespace {

// More steps than any range has positions, so every search sees each position at least once
// even when it starts outside the range.
constexpr int kSearchLimit = 4 * 80;

ChoicePosition stepForward(const ChoiceRange& range, ChoicePosition at) {
    ++at.column;
    if (!range.twoLines()) {
        if (at.column > range.last) at = {1, range.first};
    } else if (at.line == 1 && at.column > range.textColumns) {
        at = {2, 1};
    } else if (at.line == 2 && at.column > range.lineTwoLimit()) {
        at = {1, range.first};
    }
    return at;
}

ChoicePosition stepBack(const ChoiceRange& range, ChoicePosition at) {
    --at.column;
    if (at.line == 1 && at.column < range.first) {
        // The way back enters line 2 at the screen's last column, beyond the forward limit.
        at =
            range.twoLines() ? ChoicePosition{2, range.textColumns} : ChoicePosition{1, range.last};
    } else if (at.line == 2 && at.column < 1) {
        at = {1, range.textColumns};
    }
    return at;
}

template <class Step>
std::optional<ChoicePosition> search(const ChoiceRange& range, ChoicePosition from,
                                     const ScreenCharacter& shown, int lowestStop, Step step) {
    ChoicePosition at = from;
    for (int i = 0; i < kSearchLimit; ++i) {
        at = step(range, at);
        // Tested before the character is read, so the starting cell is never returned: a lone
        // choice yields nothing.
        if (at == from) return std::nullopt;
        const std::uint8_t c = shown(at.line, at.column);
        if (c >= lowestStop && c <= 92) return at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ChoicePosition> nextChoice(const ChoiceRange& range, ChoicePosition from,
                                         const ScreenCharacter& shown) {
    return search(range, from, shown, 36, stepForward);
}

std::optional<ChoicePosition> previousChoice(const ChoiceRange& range, ChoicePosition from,
                                             const ScreenCharacter& shown) {
    return search(range, from, shown, 33, stepBack);
}

ChoiceColumns choiceColumnsOf(std::string_view shown, int fromColumn) {
    ChoiceColumns columns;
    // Columns count from 1, so fromColumn must be at least 1. For "  Add Bye" from column 1 the
    // result is 3 and 7; without a stop both stay 0.
    for (int column = fromColumn; column <= static_cast<int>(shown.size()); ++column) {
        const auto c = static_cast<std::uint8_t>(shown[static_cast<std::size_t>(column - 1)]);
        if (c < 36 || c > 92) continue;
        if (columns.first == 0) columns.first = column;
        columns.last = column;
    }
    return columns;
}

int nextPanelRow(int row) { return row >= kPanelLastRow ? kPanelFirstRow : row + 1; }
int previousPanelRow(int row) { return row <= kPanelFirstRow ? kPanelLastRow : row - 1; }

}  // namespace kv
