/*
 * Sorts typed text into memory numbers and file names, trying single letters before digits.
 */
#include "shared/files/typed_memory_name.h"

#include <algorithm>

#include "shared/shared_state.h"

namespace kv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> memoryNamed(std::string_view typed) {
    const std::string_view name = withoutBlanks(typed);
    if (name.size() == 1) {
        switch (name.front()) {
            case 'T':
            case 't': return 10;
            case 'E':
            case 'e': return 11;
            case 'U':
            case 'u': return kUndoMemory;
        }
    }
    // `all_of` holds for an empty range, so without the first test a blank name would become
    // memory 0.
    if (name.empty() || !std::ranges::all_of(name, isDigit)) return std::nullopt;
    int number = 0;
    for (const char digit : name) {
        number = number * 10 + (digit - '0');
        // Tested after each digit, so a long string of digits cannot overflow; leading zeros pass,
        // and "007" gives 7.
        if (number > kUndoMemory) return std::nullopt;
    }
    return number;
}

}  // namespace kv
