/*
 * Makes one chosen file call fail, or kills the process at it. Arming stores the fault and a
 * countdown in one shared record, and each wrapped call asks thisCallFails before it goes on to
 * the real function. The countdown runs over all the wrapped functions together, so a test can
 * step through a save by raising n until disarmFileFault reports that the fault never came.
 */
#include "tests/save_faults/file_faults.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>

namespace kv::test {
namespace {

enum class Fault { kNone, kFail, kKill };

struct Armed {
    Fault fault = Fault::kNone;
    int callsLeft = 0;
    int hostErrno = 0;
    bool came = false;
};

Armed armed;

// Counts one file call; true when this is the one that fails (errno is set then).
bool thisCallFails() {
    // The order of the tests matters: the countdown moves only while a fault is armed and has not
    // come. With n = 1 the first call brings it to 0 and fails; afterwards `came` lets later calls
    // through, including those of the clean-up.
    if (armed.fault == Fault::kNone || armed.came || --armed.callsLeft > 0) return false;
    armed.came = true;
    if (armed.fault == Fault::kKill) ::kill(::getpid(), SIGKILL);
    errno = armed.hostErrno;
    return true;
}

}  // namespace

void failFileCall(int n, int hostErrno) { armed = {Fault::kFail, n, hostErrno, false}; }

void killAtFileCall(int n) { armed = {Fault::kKill, n, 0, false}; }

// `came` has to be read before the record is reset, which clears it.
bool disarmFileFault() {
    const bool came = armed.came;
    armed = {};
    return came;
}

}  // namespace kv::test

using kv::test::thisCallFails;

// The wrapped calls: each either fails as armed or does what it always does.
extern "C" {
// The __real_ and __wrap_ prefixes are those of the linker's --wrap option, and C linkage keeps
// the names unmangled so that it can match them.
int __real_open(const char* path, int flags, ...);
std::FILE* __real_fopen(const char* path, const char* mode);
std::FILE* __real_fdopen(int descriptor, const char* mode);
std::size_t __real_fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* file);
int __real_fflush(std::FILE* file);
int __real_fsync(int descriptor);
int __real_fclose(std::FILE* file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The third argument may be read only when O_CREAT says it was passed. It is fetched as int
    // and then converted to mode_t.
    if ((flags & O_CREAT) != 0) {
        std::va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    return thisCallFails() ? -1 : __real_open(path, flags, mode);
}
std::FILE* __wrap_fopen(const char* path, const char* mode) {
    return thisCallFails() ? nullptr : __real_fopen(path, mode);
}
std::FILE* __wrap_fdopen(int descriptor, const char* mode) {
    return thisCallFails() ? nullptr : __real_fdopen(descriptor, mode);
}
std::size_t __wrap_fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* file) {
    return thisCallFails() ? 0 : __real_fwrite(data, size, count, file);
}
int __wrap_fflush(std::FILE* file) { return thisCallFails() ? EOF : __real_fflush(file); }
int __wrap_fsync(int descriptor) { return thisCallFails() ? -1 : __real_fsync(descriptor); }
// A failed close has still given the stream back, as the host's does.
int __wrap_fclose(std::FILE* file) {
    const bool fails = thisCallFails();
    // The real close may change errno, so the armed value is kept here and put back before EOF is
    // returned.
    const int error = errno;
    const int closed = __real_fclose(file);
    if (!fails) return closed;
    errno = error;
    return EOF;
}
int __wrap_rename(const char* from, const char* to) {
    return thisCallFails() ? -1 : __real_rename(from, to);
}
}
