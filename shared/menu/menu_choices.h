#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace kv {

// A place on the menu line: prompt line 1 (screen row 1) or 2 (row 2), and a text column.
struct ChoicePosition {
    int line = 1;
    int column = 1;
    friend bool operator==(const ChoicePosition&, const ChoicePosition&) = default;
};

// The columns the highlight moves over.  A last column above the screen width continues the
// choices on prompt line 2, up to column (last - 40).
struct ChoiceRange {
    int first = 1;
    int last = 1;
    int textColumns = 80;

    bool twoLines() const { return last > textColumns; }
    int lineTwoLimit() const { return twoLines() ? last - 40 : 80; }
};

// The character the screen shows at a row and column.
using ScreenCharacter = std::function<std::uint8_t(int row, int column)>;

// The highlight moves by what the screen shows, so a prompt's choices are wherever its
// capitals, digits and signs are.  Forward stops on codes 36-92, backward on 33-92.  Both
// return nothing when one full pass over the range finds no stop, so that a range without
// choices leaves the highlight where it was.
std::optional<ChoicePosition> nextChoice(const ChoiceRange& range, ChoicePosition from,
                                         const ScreenCharacter& shown);
std::optional<ChoicePosition> previousChoice(const ChoiceRange& range, ChoicePosition from,
                                             const ScreenCharacter& shown);

// Panel mode: the arrow runs over rows 3-17 and wraps round.
inline constexpr int kPanelFirstRow = 3;
inline constexpr int kPanelLastRow = 17;
int nextPanelRow(int row);
int previousPanelRow(int row);

// The first and last column a prompt shown from column 1 offers to the highlight, looking
// from `fromColumn` on: its first and last stop character.  Callers whose prompt text varies
// (a count in brackets) take their choice columns from it.
struct ChoiceColumns {
    int first = 0;
    int last = 0;
    friend bool operator==(const ChoiceColumns&, const ChoiceColumns&) = default;
};
ChoiceColumns choiceColumnsOf(std::string_view shown, int fromColumn);

}  // namespace kv
