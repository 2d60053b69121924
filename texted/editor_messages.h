#pragma once

#include <string>
#include <vector>

#include "shared/program/message_table.h"

namespace kv {

// The entries of the text editor's message table (SharedState::editorMessages).
namespace editor_message {
inline constexpr int kNotFromSuite = 1;
inline constexpr int kFirstKeyLabel = 2;  // 2-11: the labels of F1-F10
inline constexpr int kSaveFirst = 12;
inline constexpr int kTextFull = 13;  // at most 14 characters: it stands after the status line
inline constexpr int kNoRoomToRead = 14;
inline constexpr int kInputFile = 15;
inline constexpr int kOutputFile = 16;
inline constexpr int kDriveQuestion = 17;
inline constexpr int kReturning = 18;
inline constexpr int kFirstHelpLine = 19;  // 19-40: the help page, one entry a row
inline constexpr int kHelpLines = 22;
inline constexpr int kCount = kFirstHelpLine + kHelpLines;
}  // namespace editor_message

}  // namespace kv
