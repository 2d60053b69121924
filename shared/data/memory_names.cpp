/*
 * Converts between memory numbers and the characters that name them: memoryName indexes one string
 * by number, while askedMemory parses a typed answer and does not accept "U".
 */
#include "shared/data/memory_names.h"

#include <algorithm>

#include "shared/shared_state.h"

namespace kv {

namespace {

constexpr std::string_view kNames = "0123456789TEU";
constexpr int kLastAskedMemory = 11;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view memoryName(int memory) {
    if (memory < 0 || memory >= static_cast<int>(kNames.size())) return {};
    return kNames.substr(static_cast<std::size_t>(memory), 1);
}

std::optional<int> askedMemory(std::string_view answer) {
    if (answer == "T" || answer == "t") return 10;
    if (answer == "E" || answer == "e") return 11;
    // Signs and blanks fail the digit test, and two digits keep the sum below at 99 or less; "07"
    // is read as 7.
    if (answer.empty() || answer.size() > 2 || !std::ranges::all_of(answer, isDigit)) {
        return std::nullopt;
    }
    int number = 0;
    for (const char digit : answer) number = number * 10 + (digit - '0');
    if (number > kLastAskedMemory) return std::nullopt;
    return number;
}

}  // namespace kv
