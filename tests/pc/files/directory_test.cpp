/*
 * Checks listing, renaming and removing files by DOS name on top of a real host folder. Each test
 * puts files into a scratch folder, calls the DosFileSystem with DOS names, and then looks at the
 * returned entries or straight at the host's files. Host names may have mixed case, while the
 * names in a listing come back in upper case and sorted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"
#include "raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

using ::testing::ElementsAre;

// Keeps the order of the entries, because the tests compare against an ordered list.
std::vector<std::string> namesOf(const std::vector<DirectoryEntry>& entries) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// The current directory is "cur" and drive B is "b", both below the scratch folder. The base class
// is built first, so root() can be used in the initialiser.
class Directory : public ScratchFolder {
protected:
    DosFileSystem files{root() / "cur", {{'B', root() / "b"}}};
};

TEST_F(Directory, ListsMatchingRegularFilesSortedByDosName) {
    put("cur/zeta.kvd", "12345");
    put("cur/ALPHA.KVD", "1");
    put("cur/Mid.Kvd");
    put("cur/OTHER.KVM");
    put("cur/README");
    put("cur/bad\x01.kvd");  // no DOS name could open it
    // Its name fits the pattern, but a folder is no regular file and must stay out of the list.
    std::filesystem::create_directories(root() / "cur/FOLDER.KVD");

    const std::vector<DirectoryEntry> data = files.list("*.KVD");
    EXPECT_THAT(namesOf(data), ElementsAre("ALPHA.KVD", "MID.KVD", "ZETA.KVD"));
    // The name is folded to upper case, but the host path keeps the real spelling, which a
    // case-sensitive host needs to open the file.
    EXPECT_EQ(data[2].hostPath, root() / "cur/zeta.kvd");
    EXPECT_EQ(data[2].size, 5u);

    EXPECT_THAT(namesOf(files.list("*.")), ElementsAre("README"));
    EXPECT_THAT(namesOf(files.list("*.KV?")),
                ElementsAre("ALPHA.KVD", "MID.KVD", "OTHER.KVM", "ZETA.KVD"));
}

TEST_F(Directory, ListsOtherDrivesAndFolders) {
    put("b/ONE.KVD");
    put("b/TWO.KVP");
    put("cur/Data/THREE.KVD");
    EXPECT_THAT(namesOf(files.list("B:*.KVD")), ElementsAre("ONE.KVD"));
    EXPECT_THAT(namesOf(files.list("B:")), ElementsAre("ONE.KVD", "TWO.KVP"));
    EXPECT_THAT(namesOf(files.list("b:\\")), ElementsAre("ONE.KVD", "TWO.KVP"));
    EXPECT_THAT(namesOf(files.list("DATA\\*.*")), ElementsAre("THREE.KVD"));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(files.list("NOPE\\*.*").empty());
}

TEST_F(Directory, RenamesAndRemovesByDosName) {
    put("cur/old.kvd", "data");
    // No file is put on drive B in this test, so its folder has to be made before the rename can
    // move a file there.
    std::filesystem::create_directories(root() / "b");
    files.rename("OLD.KVD", "B:NEW.KVD");
    EXPECT_FALSE(std::filesystem::exists(root() / "cur/old.kvd"));
    EXPECT_EQ(contentOf(root() / "b/NEW.KVD"), "data");

    files.remove("b:new.kvd");
    EXPECT_FALSE(std::filesystem::exists(root() / "b/NEW.KVD"));
}

TEST_F(Directory, RenameAndRemoveReportMissingAndExistingFiles) {
    put("cur/ONE.KVD", "one");
    put("cur/TWO.KVD", "two");
    std::filesystem::create_directories(root() / "cur/FOLDER");

    EXPECT_TRUE(raisesDosError(53, [&] { files.rename("MISSING.KVD", "NEW.KVD"); }));
    // The new name differs from TWO.KVD in case alone. A case-sensitive host would see no clash,
    // so the check must go by DOS name; both files keep their content.
    EXPECT_TRUE(raisesDosError(58, [&] { files.rename("ONE.KVD", "two.kvd"); }));
    EXPECT_EQ(contentOf(root() / "cur/ONE.KVD"), "one");
    EXPECT_EQ(contentOf(root() / "cur/TWO.KVD"), "two");
    EXPECT_TRUE(raisesDosError(76, [&] { files.rename("ONE.KVD", "NOPE\\ONE.KVD"); }));

    EXPECT_TRUE(raisesDosError(53, [&] { files.remove("MISSING.KVD"); }));
    // A folder cannot be removed this way and counts as a file not found.
    EXPECT_TRUE(raisesDosError(53, [&] { files.remove("FOLDER"); }));
    EXPECT_TRUE(raisesDosError(64, [&] { files.remove(""); }));
}

}  // namespace
}  // namespace kv::pc
