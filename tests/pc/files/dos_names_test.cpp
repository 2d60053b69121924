/*
 * Checks how a DOS name with drive, separators and any mix of case is turned into a host path. The
 * fixture fills a scratch folder, and most tests compare the resolved path with the one expected
 * below it. Existing parts take the host's spelling, and parts that match nothing keep the
 * spelling given. Names that are malformed or climb out of their drive's folder raise error 64
 * instead of giving a path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"
#include "raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

namespace fs = std::filesystem;

class DosNames : public ScratchFolder {
protected:
    // Runs after the member below has been initialised, so the file system object is built before
    // these files are put in place.
    DosNames() {
        put("cur/FONT1.KVF");
        put("cur/Data/Sales.kvd");
        put("cur/README");
        put("b/REPORT.KVD");
    }
    // The drive is given as a small letter here, yet the tests reach it as "B:" too.
    DosFileSystem files{root() / "cur", {{'b', root() / "b"}}};
};

TEST_F(DosNames, MapsDrivesSeparatorsAndCaseOntoHostPaths) {
    struct Case {
        const char* dosName;
        const char* hostPath;  // below the scratch folder
    };
    // For example, "DATA\\SALES.KVD" finds the folder "Data" and then the file "Sales.kvd",
    // whereas in "NOPE\\New.kvd" nothing matches and both parts stay as typed.
    const Case cases[] = {
        {"FONT1.KVF", "cur/FONT1.KVF"},
        {"font1.kvf", "cur/FONT1.KVF"},
        {"FONT1.kvf", "cur/FONT1.KVF"},
        {"B:REPORT.KVD", "b/REPORT.KVD"},
        {"b:report.kvd", "b/REPORT.KVD"},
        {"B:\\REPORT.KVD", "b/REPORT.KVD"},
        {"C:FONT1.KVF", "cur/FONT1.KVF"},  // an unmapped drive is the current directory
        {"DATA\\SALES.KVD", "cur/Data/Sales.kvd"},
        {"C:\\DATA\\SALES.KVD", "cur/Data/Sales.kvd"},
        {"DATA/SALES.KVD", "cur/Data/Sales.kvd"},
        {"DATA\\\\SALES.KVD", "cur/Data/Sales.kvd"},
        {"DATA\\NEW.KVD", "cur/Data/NEW.KVD"},  // a new file keeps the name as given
        {"NOPE\\New.kvd", "cur/NOPE/New.kvd"},
        {".\\FONT1.KVF", "cur/FONT1.KVF"},
        {"DATA\\..\\FONT1.KVF", "cur/FONT1.KVF"},  // ".." inside the drive's folder
        {"DATA\\.\\..\\DATA\\SALES.KVD", "cur/Data/Sales.kvd"},
        {"\\FONT1.KVF", "cur/FONT1.KVF"},  // the drive's root is its folder, not the host's
        {"/FONT1.KVF", "cur/FONT1.KVF"},
        {"B:/REPORT.KVD", "b/REPORT.KVD"},
        {"README.", "cur/README"},  // a trailing dot means no extension
        {"NEWFILE.", "cur/NEWFILE"},
        {"B:", "b"},
        {"DATA\\", "cur/Data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.resolve(c.dosName), root() / c.hostPath) << c.dosName;
    }
}

TEST_F(DosNames, PrefersTheExactSpellingThenTheFirstInByteOrder) {
    put("cur/Font2.kvf");
    put("cur/FONT2.kvf");
    // Neither file has this exact spelling, so byte order decides: "O" (0x4F) comes before "o"
    // (0x6F), and FONT2.kvf wins. This needs a host that tells the two names apart.
    EXPECT_EQ(files.resolve("font2.KVF"), root() / "cur/FONT2.kvf");
    EXPECT_EQ(files.resolve("Font2.kvf"), root() / "cur/Font2.kvf");
    put("cur/FONT2.KVF");
    EXPECT_EQ(files.resolve("FONT2.KVF"), root() / "cur/FONT2.KVF");
}

// "lower.kvd" has an exact match, and in upper case it would open the other file, so it stays as
// it is. "Lower.kvd" has none and already leads to LOWER.KVD, so upper case is harmless. A name
// that leaves the folder is still spelled out, without an error.
TEST_F(DosNames, SpellsNamesInUpperCaseUnlessThatOpensAnotherFile) {
    put("cur/LOWER.KVD");
    put("cur/lower.kvd");
    const struct {
        const char* name;
        const char* spelled;
    } cases[] = {
        {"font1.kvf", "FONT1.KVF"},
        {"b:report.kvd", "B:REPORT.KVD"},
        {"new.kvd", "NEW.KVD"},
        {"lower.kvd", "lower.kvd"},
        {"Lower.kvd", "LOWER.KVD"},
        {"LOWER.KVD", "LOWER.KVD"},
        {"..\\lower.kvd", "..\\LOWER.KVD"},
    };
    for (const auto& c : cases) EXPECT_EQ(files.dosSpelling(c.name), c.spelled) << c.name;
}

TEST_F(DosNames, RefusesNamesThatCannotBeFileNames) {
    // The second name is split into two literals because a hex escape takes in every hex digit
    // that follows, so "\x01B" would be a single character.
    for (const char* name : {"",
                             "A\x01"
                             "B.KVD",
                             "NAME.KVD\n", "\x7F", "B:\tX"}) {
        EXPECT_TRUE(raisesDosError(64, [&] { files.resolve(name); })) << name;
    }
}

TEST_F(DosNames, RefusesNamesThatLeaveTheirDrivesFolder) {
    put("outside/SECRET.KVD");
    // The link points out of the drive's folder, so that ".." behind it can be tried as a way out.
    fs::create_directory_symlink(root() / "outside", root() / "cur/LINK");
    for (const char* name : {"..\\B\\REPORT.KVD", "../outside/SECRET.KVD", "B:..\\CUR\\FONT1.KVF",
                             "B:\\..\\X", "DATA\\..\\..\\X", ".\\..\\X", "..", "DATA\\..\\..",
                             "LINK\\..\\..\\outside\\SECRET.KVD", "..\\*.*"}) {
        // Resolving and listing must both refuse, since a pattern such as "..\\*.*" could
        // otherwise show a folder outside the drive.
        EXPECT_TRUE(raisesDosError(64, [&] { files.resolve(name); })) << name;
        EXPECT_TRUE(raisesDosError(64, [&] { files.list(name); })) << name;
    }
    // A link someone put in the folder leads where they chose; ".." after it comes back.
    EXPECT_EQ(files.resolve("LINK\\SECRET.KVD"), root() / "cur/LINK/SECRET.KVD");
    // The host itself would take ".." after the link as the parent of "outside", which is the
    // scratch folder. The ".." must therefore cancel the LINK part of the name before the host
    // sees the path.
    EXPECT_EQ(files.resolve("LINK\\..\\FONT1.KVF"), root() / "cur/FONT1.KVF");
}

TEST_F(DosNames, ExistsOnlyForRegularFiles) {
    EXPECT_TRUE(files.exists("font1.kvf"));
    EXPECT_TRUE(files.exists("B:REPORT.KVD"));
    EXPECT_FALSE(files.exists("DATA"));
    EXPECT_FALSE(files.exists("MISSING.KVD"));
    // A missing folder on the way gives false, not an error.
    EXPECT_FALSE(files.exists("NOPE\\MISSING.KVD"));
}

TEST_F(DosNames, DriveLettersIgnoreCase) {
    EXPECT_EQ(files.driveFolder('B'), root() / "b");
    EXPECT_EQ(files.driveFolder('b'), root() / "b");
    // Drive A is not mapped, so it falls back to the current directory.
    EXPECT_EQ(files.driveFolder('A'), root() / "cur");
}

}  // namespace
}  // namespace kv::pc
