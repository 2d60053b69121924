/*
 * Checks saving so that a failure leaves the old file whole, and appending to files such as
 * printer output. In create mode the text goes to a second file beside the target and replaces it
 * at commit; without a commit the target keeps its old content. In append mode the bytes go to the
 * file itself. A failed write is remembered, so later writes and the commit raise the same error.
 * The tests compare the target's content, and often the folder's names too, to show that nothing
 * was left behind.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"
#include "pc/files/text_files.h"
#include "raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace fs = std::filesystem;

class SafeSave : public ScratchFolder {};

TEST_F(SafeSave, CreatesANewFileWithCrLfLines) {
    const fs::path target = root() / "NEW.KVD";
    {
        // The inner block destroys the file object before the folder is looked at. writeLine adds
        // CR LF, while write adds nothing.
        OutputFile file(target);
        file.writeLine("1,89,0,112");
        file.write("raw");
        file.commit();
    }
    EXPECT_EQ(contentOf(target), "1,89,0,112\r\nraw");
    EXPECT_THAT(namesIn(root()), ElementsAre("NEW.KVD"));
}

TEST_F(SafeSave, ReplacesTheOldFileOnlyAtCommit) {
    const fs::path target = put("DATA.KVD", "old");
    // The replacement is a new file on disk, so the old file's permissions must be carried over to
    // it. This set is chosen to be checked again after the commit.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const DosFileSystem files(root());

    OutputFile file(target);
    file.write("new");
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_THAT(namesIn(root()), SizeIs(2));      // the new text waits beside the target...
    EXPECT_THAT(files.list("*.KVD"), SizeIs(1));  // ...where no listing of the suite shows it
    file.commit();

    EXPECT_EQ(contentOf(target), "new");
    EXPECT_THAT(namesIn(root()), ElementsAre("DATA.KVD"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SafeSave, AnAbandonedSaveLeavesTheOldFile) {
    const fs::path target = put("DATA.KVD", "old");
    {
        // Leaving the block without a commit abandons the save, and the half-written file must go
        // with it.
        OutputFile file(target);
        file.write("half a fi");
    }
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_THAT(namesIn(root()), ElementsAre("DATA.KVD"));
}

// A write that fails part way (here: the file grows past the process's file size limit)
// must leave the old file whole, and must not be committed by a caller that carries on.
TEST_F(SafeSave, AFailedWriteLeavesTheOldFileEvenWhenCommitted) {
    const fs::path target = put("DATA.KVD", "old");
    // The text is four times the 64 KB limit set below, so the write is bound to fail, however it
    // is split up.
    const std::string tooMuch(256 * 1024, 'x');
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error that can be reported as 61.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since an ordinary process could not raise the hard limit
    // again afterwards.
    small.rlim_cur = 64 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    {
        OutputFile file(target);
        // The result is kept and checked after the limit is back, so that test output written to a
        // file is not cut short by it.
        const auto failedWrite = raisesDosError(61, [&] { file.write(tooMuch); });
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_TRUE(failedWrite);
        // There is room again by now, so this error can come only from the remembered failure.
        // Without it the commit would put a cut-off file in place of the old one.
        EXPECT_TRUE(raisesDosError(61, [&] { file.write("more"); }));
        EXPECT_TRUE(raisesDosError(61, [&] { file.commit(); }));
    }
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_THAT(namesIn(root()), ElementsAre("DATA.KVD"));
}

TEST_F(SafeSave, AMissingFolderIsPathNotFound) {
    EXPECT_TRUE(raisesDosError(76, [&] { OutputFile(root() / "NOPE/DATA.KVD"); }));
    EXPECT_TRUE(raisesDosError(76, [&] { saveFile(root() / "NOPE/DATA.KVD", "x"); }));
    // The missing folder must not be created on the way to the error.
    EXPECT_FALSE(fs::exists(root() / "NOPE"));
}

TEST_F(SafeSave, AFolderInTheWayIsRefusedAndKept) {
    fs::create_directories(root() / "DATA.KVD/inside");
    EXPECT_TRUE(raisesDosError(70, [&] { saveFile(root() / "DATA.KVD", "x"); }));
    EXPECT_TRUE(fs::exists(root() / "DATA.KVD/inside"));
    EXPECT_THAT(namesIn(root()), ElementsAre("DATA.KVD"));
}

TEST_F(SafeSave, WritesThroughALinkToTheFileItNames) {
    const fs::path real = put("real.kvd", "old");
    const fs::path link = root() / "LINK.KVD";
    fs::create_symlink(real, link);
    // Replacing the link itself would leave real.kvd with its old text, so the save must follow
    // the link and keep it in place.
    saveFile(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(real), "new");
}

TEST_F(SafeSave, ReportsAReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every folder";
    const fs::path folder = root() / "LOCKED";
    fs::create_directories(folder);
    // The folder can be read and entered but takes no new files, so the save cannot even begin.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(raisesDosError(70, [&] { saveFile(folder / "DATA.KVD", "x"); }));
    fs::permissions(folder, fs::perms::owner_all);
}

// Replacing a file by renaming another over it needs rights to the folder, not to the file. The
// read-only bit therefore has to be checked on its own, also behind a link, or the save would go
// through.
TEST_F(SafeSave, AReadOnlyFileIsRefusedWithTheAccessErrorAndKept) {
    const fs::path target = put("DATA.KVD", "old");
    const fs::path link = root() / "LINK.KVD";
    fs::create_symlink(target, link);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    const struct {
        const char* what;
        fs::path path;
        OutputFile::Mode mode;
    } cases[] = {
        {"created", target, OutputFile::Mode::kCreate},
        {"appended", target, OutputFile::Mode::kAppend},
        {"through a link", link, OutputFile::Mode::kCreate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The commit is inside the call, so the error may come on opening or at the commit; in
        // both cases the old text must survive and no extra file may remain.
        EXPECT_TRUE(raisesDosError(75, [&] { OutputFile(c.path, c.mode).commit(); }));
        EXPECT_EQ(contentOf(target), "old");
        EXPECT_THAT(namesIn(root()), ElementsAre("DATA.KVD", "LINK.KVD"));
    }
}

class Appending : public ScratchFolder {};

TEST_F(Appending, AddsToTheFileOrCreatesIt) {
    const fs::path existing = put("LPT1.PRN", "one");
    {
        OutputFile file(existing, OutputFile::Mode::kAppend);
        file.write("two");
        file.commit();
    }
    EXPECT_EQ(contentOf(existing), "onetwo");

    const fs::path fresh = root() / "NEW.PRN";
    // The temporary object is destroyed at the end of the statement without a commit, and the line
    // still reaches the file. Appended text is not undone the way an abandoned save is.
    OutputFile(fresh, OutputFile::Mode::kAppend).writeLine("x");
    EXPECT_EQ(contentOf(fresh), "x\r\n");
}

TEST_F(Appending, ReportsAFullDisk) {
    // On Linux this device fails each write with "no space left", which gives a full disk without
    // filling one.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    OutputFile file("/dev/full", OutputFile::Mode::kAppend);
    file.write("bytes");  // held in the buffer until the commit writes it out
    EXPECT_TRUE(raisesDosError(61, [&] { file.commit(); }));
    // The failed commit leaves the error in place, so a caller that carries on gets it again.
    EXPECT_TRUE(raisesDosError(61, [&] { file.write("more"); }));
}

}  // namespace
}  // namespace kv::pc
