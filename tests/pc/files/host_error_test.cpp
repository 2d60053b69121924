/*
 * Checks the table that turns a host errno into a DOS error number. The path is passed along
 * because the errno alone does not always settle the answer.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "pc/files/host_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

class HostErrors : public ScratchFolder {};

TEST_F(HostErrors, MapToTheOldNumbers) {
    const std::filesystem::path inFolder = root() / "X.KVD";
    // ENOENT means either a missing file or a missing folder. The same errno gives 53 for the path
    // whose folder exists and 76 for this one.
    const std::filesystem::path inMissingFolder = root() / "NOPE/X.KVD";
    struct Case {
        int hostErrno;
        const std::filesystem::path* path;
        int number;
    };
    const Case cases[] = {
        {ENOSPC, &inFolder, 61},  {EDQUOT, &inFolder, 61}, {EFBIG, &inFolder, 61},
        {EACCES, &inFolder, 70},  {EPERM, &inFolder, 70},  {EROFS, &inFolder, 70},
        {EISDIR, &inFolder, 70},  {ENOENT, &inFolder, 53}, {ENOENT, &inMissingFolder, 76},
        {ENOTDIR, &inFolder, 76}, {EEXIST, &inFolder, 58}, {ENAMETOOLONG, &inFolder, 64},
        {EXDEV, &inFolder, 74},   {EIO, &inFolder, 71},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dosErrorFor(c.hostErrno, *c.path), c.number) << "errno " << c.hostErrno;
    }
}

}  // namespace
}  // namespace kv::pc
