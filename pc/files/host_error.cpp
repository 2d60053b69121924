/*
 * Turns the errno of a failed host call into one of the old error numbers and raises it with a
 * short place text. The number follows from errno alone, except for ENOENT, where the disk is
 * looked at again to tell a missing file from a missing folder.
 */
#include "pc/files/host_error.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "pc/core/dos_error.h"

namespace kv::pc {
namespace {

bool folderExists(const std::filesystem::path& path) {
    // A bare name such as SALES.KVD has an empty parent path, so the current folder is tested
    // instead.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // With an error_code the test does not throw; a folder that cannot be examined counts as
    // missing.
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

}  // namespace

int dosErrorFor(int hostErrno, const std::filesystem::path& path) {
    switch (hostErrno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return err::kDiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY: return err::kPermissionDenied;
        case ENOENT: return folderExists(path) ? err::kFileNotFound : err::kPathNotFound;
        case ENOTDIR: return err::kPathNotFound;
        case EEXIST:
        case ENOTEMPTY: return err::kFileAlreadyExists;
        case ENAMETOOLONG:
        case EILSEQ: return err::kBadFileName;
        case EXDEV: return err::kRenameAcrossDisks;
        // Anything else means the device did not do what was asked, which is what the old
        // "disk not ready" told the user.
        default: return err::kDiskNotReady;
    }
}

std::string errorPlace(std::string_view operation, const std::filesystem::path& path) {
    return std::string(operation) + " " + path.filename().string();
}

void raiseHostError(int hostErrno, const std::filesystem::path& path, std::string_view operation) {
    raise(dosErrorFor(hostErrno, path), errorPlace(operation, path));
}

}  // namespace kv::pc
