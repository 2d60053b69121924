#pragma once

#include <string>
#include <vector>

namespace kv {

// Entry `number` of a program's message table, empty where the table has none.
inline std::string tableEntry(const std::vector<std::string>& table, int number) {
    const auto index = static_cast<std::size_t>(number);
    return index < table.size() ? table[index] : std::string();
}

}  // namespace kv
