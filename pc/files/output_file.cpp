#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>

#include "pc/core/dos_error.h"
#include "pc/files/host_error.h"
#include "pc/files/text_files.h"

namespace fs = std::filesystem;

namespace kv::pc {
namespace {

// Stale temporaries of a crashed run may hold a few names; past this many something is wrong.
constexpr int kTemporaryAttempts = 100;

// A link is written through: replacing the link itself would cut it from the file it names.
fs::path writtenPath(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    fs::path real = fs::canonical(target, error);
    return error ? target : real;
}

// What DOS marked read-only: a file nobody may write, or this user may not.  Checked before a
// safe save, because renaming over a file needs no write permission on the file itself.
bool isReadOnlyFile(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.c_str(), W_OK) != 0;
}

constexpr std::string_view kTemporaryMark = ".kvsave-";

fs::path temporaryName(const fs::path& target, int attempt) {
    fs::path name = target;
    name +=
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    return name;
}

bool processIsGone(std::string_view pidText) {
    int pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    return error == std::errc() && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A save whose process was killed before the rename leaves its temporary file behind; the
// next save of the same file removes those of every process that no longer runs.
void removeDeadTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) &&
            processIsGone(std::string_view(name).substr(prefix.size()))) {
            ::unlink(entry->path().c_str());
        }
    }
}

}  // namespace

OutputFile::OutputFile(const fs::path& target, Mode mode, Durability durability)
    : target_(writtenPath(target)), mode_(mode), durability_(durability) {
    if (isReadOnlyFile(target_)) raise(err::kPathFileAccessError, errorPlace("open", target_));
    if (mode_ == Mode::kCreate) {
        openTemporary();
        return;
    }
    file_ = std::fopen(target_.c_str(), "ab");
    if (!file_) raiseHostError(errno, target_, "open");
}

void OutputFile::openTemporary() {
    removeDeadTemporaries(target_);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const fs::path candidate = temporaryName(target_, attempt);
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            raiseHostError(errno, target_, "open");
        }
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0) ::fchmod(descriptor, old.st_mode & 07777);
        file_ = ::fdopen(descriptor, "wb");
        if (!file_) {
            const int error = errno;
            ::close(descriptor);
            ::unlink(candidate.c_str());
            raiseHostError(error, target_, "open");
        }
        writing_ = candidate;
        return;
    }
    raise(err::kFileAlreadyExists, errorPlace("open", target_));
}

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
    if (!committed_ && !writing_.empty()) ::unlink(writing_.c_str());
}

void OutputFile::fail(int hostErrno, std::string_view operation) {
    failure_ = dosErrorFor(hostErrno, target_);
    raise(failure_, errorPlace(operation, target_));
}

void OutputFile::write(std::string_view bytes) {
    if (failure_) raise(failure_, errorPlace("write", target_));
    if (!file_) raise(err::kIllegalFunctionCall, errorPlace("write after commit", target_));
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno, "write");
}

void OutputFile::writeLine(std::string_view text) {
    write(text);
    write("\r\n");
}

void OutputFile::commit() {
    if (failure_) raise(failure_, errorPlace("save", target_));
    if (!file_) return;
    if (std::fflush(file_) != 0) fail(errno, "write");
    // The data must be on the disk before the name moves to it, or a crash right after the
    // rename could leave an empty file where the old one was.
    if (mode_ == Mode::kCreate && durability_ == Durability::kSynced &&
        ::fsync(::fileno(file_)) != 0) {
        fail(errno, "write");
    }
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) fail(errno, "write");
    if (mode_ == Mode::kCreate && std::rename(writing_.c_str(), target_.c_str()) != 0) {
        fail(errno, "save");
    }
    committed_ = true;
}

void saveFile(const fs::path& target, std::string_view bytes, OutputFile::Durability durability) {
    OutputFile file(target, OutputFile::Mode::kCreate, durability);
    file.write(bytes);
    file.commit();
}

}  // namespace kv::pc
