#include "shared/files/selector_bar_moves.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

// The name of `row` under the bar's column, or the nearest one left of it, or the row's first
// name when all start further right; `at` itself when the row has no names.
std::size_t nameInRow(std::span<const ShownName> names, std::size_t at, int row) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].row != row) continue;
        if (!found || names[i].column <= names[at].column) found = i;
    }
    return found.value_or(at);
}

}  // namespace

std::size_t barTarget(std::span<const ShownName> names, std::size_t at, pc::Key key, int page) {
    if (names.empty() || !key.isExtended()) return at;
    const int row = names[at].row;
    switch (key.scan) {
        case pc::scan::kLeft: return at == 0 ? at : at - 1;
        case pc::scan::kRight: return at + 1 == names.size() ? at : at + 1;
        case pc::scan::kUp: return nameInRow(names, at, row - 1);
        case pc::scan::kDown: return nameInRow(names, at, row + 1);
        case pc::scan::kPgUp: return nameInRow(names, at, std::max(names.front().row, row - page));
        case pc::scan::kPgDn: return nameInRow(names, at, std::min(names.back().row, row + page));
        case pc::scan::kHome: return 0;
        case pc::scan::kEnd: return names.size() - 1;
        default: return at;
    }
}

bool turnsPage(pc::Key key) {
    return key.isExtended() && (key.scan == pc::scan::kPgUp || key.scan == pc::scan::kPgDn);
}

}  // namespace kv
