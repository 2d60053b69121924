/*
 * Reads a regular file into memory in one go, then hands it out as lines, items, numbers or raw
 * bytes from one shared position. Text reads stop at end_, while readBytes runs on to the end of
 * the buffer. ItemReader does the parsing, and its position is copied back after each text read.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pc/core/dos_error.h"
#include "pc/core/item_grammar.h"
#include "pc/files/host_error.h"
#include "pc/files/text_files.h"

namespace kv::pc {
namespace {

constexpr char kEndOfFile = 26;

struct CloseDescriptor {
    int descriptor;
    ~CloseDescriptor() { ::close(descriptor); }
};

}  // namespace

InputFile::InputFile(std::string bytes) : bytes_(std::move(bytes)) {
    // Without a code 26, find returns npos, the largest size_t, so the minimum is the size.
    end_ = std::min(bytes_.find(kEndOfFile), bytes_.size());
}

InputFile InputFile::fromBytes(std::string bytes) { return InputFile(std::move(bytes)); }

std::string readFileBytes(const std::filesystem::path& path, std::size_t longest) {
    // Not blocking on open, so that a FIFO in the file's place is refused instead of waited on.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) raiseHostError(errno, path, "open");
    const CloseDescriptor closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) raiseHostError(errno, path, "open");
    // A folder, a device or a FIFO is no file any program of the suite wrote.
    if (!S_ISREG(status.st_mode)) raise(err::kPermissionDenied, errorPlace("open", path));

    std::string bytes;
    char block[8192];
    while (bytes.size() < longest) {
        // Never asks for more than is left: with longest at 10000, a full first block of 8192
        // leaves 1808 to request.
        const std::size_t wanted = std::min(sizeof block, longest - bytes.size());
        const ssize_t got = ::read(descriptor, block, wanted);
        // A signal interrupted the read before it delivered data, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) raiseHostError(errno, path, "read");
        if (got == 0) break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    return bytes;
}

InputFile InputFile::open(const std::filesystem::path& path, std::size_t longest) {
    return InputFile(readFileBytes(path, longest));
}

// readBytes can carry the position beyond end_, so equality would not do here.
bool InputFile::atEnd() const { return position_ >= end_; }

std::string InputFile::readLine() {
    if (atEnd()) raise(err::kInputPastEnd, "line input");
    // A last line without a line end, or one cut by code 26, stops at end_.
    const std::size_t stop = std::min(bytes_.find_first_of("\r\n", position_), end_);
    std::string line = bytes_.substr(position_, stop - position_);
    ItemReader reader(text(), stop);
    reader.skipLineEnd();
    position_ = reader.position();
    return line;
}

std::string InputFile::readItem() {
    if (atEnd()) raise(err::kInputPastEnd, "input");
    ItemReader reader(text(), position_);
    TextItem item = reader.item();
    reader.takeSeparator();
    position_ = reader.position();
    return std::move(item.text);
}

// The item is consumed before it is converted, so an overflow leaves the position behind it.
double InputFile::readNumber() { return valueOfText(readItem()); }

std::string InputFile::readBytes(std::size_t count) {
    if (count == 0) return {};
    if (position_ >= bytes_.size()) raise(err::kInputPastEnd, "input bytes");
    // The check above keeps this subtraction from wrapping below zero.
    const std::size_t taken = std::min(count, bytes_.size() - position_);
    std::string bytes = bytes_.substr(position_, taken);
    position_ += taken;
    return bytes;
}

}  // namespace kv::pc
