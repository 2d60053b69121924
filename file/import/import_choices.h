#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/data/periods.h"

// The answers of the import dialogue, read from what the user typed.  The dialogue owns the
// prompts, the messages and the beeps; these say which answer is valid and what it means.
namespace kv::import {

// Enter at the number of records: all of a Lotus or dBASE file, twelve cells of a SYLK file.
inline constexpr int kAllRecords = 1024;
inline constexpr int kSylkDefaultRecords = 12;
// Enter at the start date.
inline constexpr std::string_view kDefaultStartDate = "01/90";

// The number of records to read: Enter gives `enterGives`, a number is held to 1-1024;
// empty when the answer is no number or below 1.
std::optional<int> recordCount(std::string_view typed, int enterGives);

// "R": the series runs along a row; any other answer, down a column.
enum class Orientation { kRow, kColumn };
Orientation orientationOf(std::string_view typed);

// The data type code of a period type letter ("M", "Q", "H", "Y", "S" or "0", "O"), case
// folded; empty for any other answer.
std::optional<int> dataTypeOfLetter(std::string_view typed);

// A start date: at most five characters ending in two digits, the period before the "/"
// (Enter gives "01/90").  A period of 0 becomes 1.  Empty when the text is no such date, so
// "13/91" is taken and "1/9" refused.
std::optional<PeriodDate> startDate(std::string_view typed);

// `name` with "." and `extension` added when its file part has no extension.
std::string withDefaultExtension(std::string_view name, std::string_view extension);

// The name of a Lotus print file: ".PRN" is added only when the name has no extension.
std::string lotusFileName(std::string_view name);

}  // namespace kv::import
