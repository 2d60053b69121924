// The built executable: a data set made with File Create Data, typed in the grid and saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

TEST(CreateAndSaveRunTest, ADataSetTypedInTheGridIsSavedAsADataFile) {
    if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
        GTEST_SKIP() << "kelvantor is not built";
    }
    test::TempFolder folder;
    // Name, title, units (the default), Monthly from 1/90, two decimals; three values typed;
    // the grid left with the space bar; File Save under the same name.
    folder.write("keys.txt",
                 "FCDSALES{Enter}Turnover{Enter}{Enter}M{Enter}1{Enter}90{Enter}2{Enter}"
                 "1.5{Enter}2{Enter}.25{Enter}{Space}"
                 "FSSALES{Enter}");
    const ProcessResult result = runHeadless(folder.path(), folder / "keys.txt");
    ASSERT_EQ(result.status, 0) << result.err;

    std::string expected = "1,90,3,112\r\nTurnover\r\nDollars\r\n1.5\r\n2\r\n.25\r\n";
    for (int memory = 1; memory < 12; ++memory) expected += "0,0,0,112\r\n\r\n\r\n";
    expected += "Days----\r\n!M 1 0 2\r\n!H\r\n\r\n";
    EXPECT_EQ(folder.read("SALES.KVD"), expected);
}

}  // namespace
}  // namespace kv
