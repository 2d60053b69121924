// The built executable: the graphing program starts the editor, which writes a macro and
// hands back; the graphing program then plays what was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

TEST(EditorWholeProgram, AMacroWrittenInTheEditorIsPlayedByTheGraphingProgram) {
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    // File Create Macro; the macro saves the screen as PIC; F10 saves it as AUTO, F5 leaves;
    // File Macro plays it, Enter taking the name the editor left as the last macro; File Edit
    // Macro opens it again at once.
    folder.write("keys.txt", "FCM=S;PIC;{F10}AUTO{Enter}{F5}FM{Enter}FEM");
    const ProcessResult result = runHeadless(folder.path(), folder / "keys.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(folder.read("AUTO.KVM"), "=S;PIC;\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "PIC.GEB")) << "the picture the macro saved";
    const std::string screen = folder.read("screen.txt");
    EXPECT_EQ(screen.substr(0, screen.find('\n')), "=S;PIC;") << screen;
}

}  // namespace
}  // namespace kv
