#pragma once

#include <optional>
#include <string_view>

namespace kv {

// Shown, and asked again, when an answer to a memory question names no memory.
inline constexpr std::string_view kMemoryPrompt = "Memory must be 0-9, T or E. <Ent>";

// The one-character name of memories 0-12: "0"-"9", "T" (10), "E" (11), "U" (12, the undo
// memory).  The work memory 13 has no name: empty.
std::string_view memoryName(int memory);

// The memory an answer to a memory question names: "T" is 10 and "E" is 11 (either case);
// any other answer must be a whole number 0-11 of at most two characters.  Empty when the
// answer names none, and kMemoryPrompt is to be shown.
std::optional<int> askedMemory(std::string_view answer);

}  // namespace kv
