// The editor's message table as the start-up component fills it: every entry there, and each
// short enough for the place the editor shows it.
#include <gtest/gtest.h>

#include "suite/prompt_tables.h"
#include "texted/editor_messages.h"

namespace kv {
namespace {

namespace em = editor_message;

TEST(EditorMessages, EveryEntryFitsWhereTheEditorShowsIt) {
    const std::vector<std::string> table = editorMessageTexts();
    for (int key = 0; key < 10; ++key) {
        const std::string label = tableEntry(table, em::kFirstKeyLabel + key);
        EXPECT_FALSE(label.empty()) << "F" << key + 1;
        EXPECT_LE(label.size(), 6u) << "the key line shows six characters: " << label;
    }
    EXPECT_LE(tableEntry(table, em::kTextFull).size(), 14u) << "it stands after the status line";
    for (const int number : {em::kSaveFirst, em::kNoRoomToRead, em::kInputFile, em::kOutputFile,
                             em::kDriveQuestion, em::kReturning}) {
        const std::string entry = tableEntry(table, number);
        EXPECT_FALSE(entry.empty()) << number;
        // A prompt leaves room on its row for what is typed after it.
        EXPECT_LE(entry.size(), 64u) << entry;
    }
    for (int row = 0; row < em::kHelpLines; ++row) {
        EXPECT_LE(tableEntry(table, em::kFirstHelpLine + row).size(), 80u) << row;
    }
}

}  // namespace
}  // namespace kv
