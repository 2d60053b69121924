#pragma once

#include <string_view>

#include "shared/values/number_text.h"

// The fixed parts of the data file (".KVD") that its reader and its writer share.
namespace kv::data_file {

// Memories 0-11 are filed; the undo and work memories are not.
inline constexpr int kFiledMemories = 12;
// Point labels are filed from slot 7 to slot 50 (44 labels).
inline constexpr int kLastFiledLabel = 50;

// The twelve-memory form writes every data type code plus 100; the older one-memory form
// wrote the plain code, so a first code of 90 or less marks that form.
inline constexpr Single kTwelveMemoryTypeMark = 100;
inline constexpr Single kOneMemoryTypeLimit = 90;

// "!M X Y Z": the X, Y and Z memories, one character each at these places (0-based).
inline constexpr std::string_view kMemoriesMark = "!M";
inline constexpr std::size_t kXMemoryColumn = 3;
inline constexpr std::size_t kYMemoryColumn = 5;
inline constexpr std::size_t kZMemoryColumn = 7;
// "!H" and the heading, its own line breaks written as bare carriage returns.
inline constexpr std::string_view kHeadingMark = "!H";

}  // namespace kv::data_file
