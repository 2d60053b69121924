/*
 * Names the positions in the import program's message table, so that callers ask for a message by
 * name, and declares the function that words a refusal from them. The numbers must keep step with
 * the order of the table.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "file/import/import_result.h"
#include "shared/program/message_table.h"

namespace kv {

// The entries of the import program's message table (SharedState::importMessages).
namespace file_message {
inline constexpr int kNotFromSuite = 1;
inline constexpr int kFileQuestion = 2;
inline constexpr int kPressEnter = 3;
// These four follow the file name directly in refusalMessage, which adds no blank between them.
inline constexpr int kNotSylk = 4;
inline constexpr int kNotDbase = 5;
inline constexpr int kNoValues = 6;
inline constexpr int kUnclosedQuote = 7;
inline constexpr int kPeriodType = 8;
inline constexpr int kStartDate = 9;
inline constexpr int kBadDate = 10;
inline constexpr int kRecords = 11;
inline constexpr int kSylkRecords = 12;
inline constexpr int kOrientation = 13;
inline constexpr int kSylkRow = 14;
inline constexpr int kSylkColumn = 15;
inline constexpr int kFirstColumn = 16;
inline constexpr int kFirstRow = 17;
inline constexpr int kFieldOrder = 18;
inline constexpr int kConfirm = 19;
inline constexpr int kSave = 20;
inline constexpr int kDataFileName = 21;
inline constexpr int kCut = 22;
inline constexpr int kNotWritten = 23;
inline constexpr int kRenameExtension = 24;
// Asked before a delete as well as before a rename.
inline constexpr int kRenameFrom = 25;
inline constexpr int kRenameTo = 26;
// Put straight after the new name when a rename finds it taken.
inline constexpr int kExists = 27;
inline constexpr int kKillFile = 28;
inline constexpr int kReturning = 29;
// Follows the request letter that matched nothing.
inline constexpr int kUnknownRequest = 30;
inline constexpr int kCount = 31;
}  // namespace file_message

// What a reader's refusal of `file` says, without the "Press <Ent>" a dialogue adds.
std::string refusalMessage(const std::vector<std::string>& messages, std::string_view file,
                           import::Refusal refusal);

}  // namespace kv
