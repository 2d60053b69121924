/*
 * Checks how a DOS name is looked up among the user's own files first and then in a folder of
 * shipped ones. The fixture lays out a current directory, a drive B and a share tree inside a
 * scratch folder, and the tests put names to one DosFileSystem over them.
 */
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"
#include "raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

class ShippedFiles : public ScratchFolder {
protected:
    ShippedFiles() {
        put("cur/I.KVH");
        put("b/FONT1.KVF");
        put("share/help/I.KVH");
        put("share/help/A.KVH");
        put("share/fonts/font1.kvf");
        put("share/fonts/FONT2.KVF");
        files.setShippedFolder(root() / "share");
    }
    // Built before the constructor body runs, so the lookups have to find files that are put in
    // place afterwards.
    DosFileSystem files{root() / "cur", {{'b', root() / "b"}}};
};

TEST_F(ShippedFiles, TheUsersOwnCopyWinsOverTheShippedOne) {
    struct Case {
        const char* dosName;
        const char* hostPath;  // below the scratch folder
    };
    const Case cases[] = {
        {"I.KVH", "cur/I.KVH"},
        {"a.kvh", "share/help/A.KVH"},
        {"B:FONT1.KVF", "b/FONT1.KVF"},
        {"B:FONT2.KVF", "share/fonts/FONT2.KVF"},
        {"FONT1.KVF", "share/fonts/font1.kvf"},
        {"C:\\KV\\A.KVH", "share/help/A.KVH"},  // only the last component is matched
        {"NONE.KVH", "cur/NONE.KVH"},           // neither: the name as the program gave it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.resolveShipped(c.dosName), root() / c.hostPath) << c.dosName;
    }
    EXPECT_TRUE(files.existsShipped("A.KVH"));
    EXPECT_FALSE(files.existsShipped("NONE.KVH"));
    EXPECT_FALSE(files.exists("A.KVH"));  // the user's files never see the shipped ones
}

TEST_F(ShippedFiles, ANameThatLeavesItsDriveIsStillRefused) {
    // From cur this path leads to a shipped file that does exist, so the error comes from the name
    // itself and not from a failed search.
    EXPECT_TRUE(raisesDosError(64, [&] { files.resolveShipped("..\\share\\help\\A.KVH"); }));
}

}  // namespace
}  // namespace kv::pc
