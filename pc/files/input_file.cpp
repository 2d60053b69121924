#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "pc/core/dos_error.h"
#include "pc/files/host_error.h"
#include "pc/files/text_files.h"

namespace kv::pc {
namespace {

constexpr char kEndOfFile = 26;

struct CloseDescriptor {
    int descriptor;
    ~CloseDescriptor() { ::close(descriptor); }
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The longest start of `text` that is a number, written so that from_chars reads it: no
// leading blanks or "+", and "E" for the exponent.  Empty when no digit starts it.
std::string numericStart(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') number += '-';
        ++at;
    }
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t mantissaEnd = integerEnd;
    std::size_t digits = integerEnd - at;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        const std::size_t fractionEnd = skipDigits(text, mantissaEnd + 1);
        digits += fractionEnd - mantissaEnd - 1;
        mantissaEnd = fractionEnd;
    }
    if (digits == 0) return {};
    number += text.substr(at, mantissaEnd - at);
    at = mantissaEnd;

    if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
        std::size_t exponentAt = at + 1;
        std::string exponent = "E";
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            exponent += text[exponentAt];
            ++exponentAt;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentAt);
        if (exponentEnd > exponentAt) {
            number += exponent + std::string(text.substr(exponentAt, exponentEnd - exponentAt));
        }
    }
    return number;
}

double numberFrom(std::string_view item) {
    const std::string number = numericStart(item);
    if (number.empty()) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of range toward zero is a value too small to keep, not an error.
        if (number.find("E-") != std::string::npos) return 0.0;
        raise(err::kOverflow, "input number");
    }
    return value;
}

}  // namespace

InputFile::InputFile(std::string bytes) : bytes_(std::move(bytes)) {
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
        const std::size_t wanted = std::min(sizeof block, longest - bytes.size());
        const ssize_t got = ::read(descriptor, block, wanted);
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

bool InputFile::atEnd() const { return position_ >= end_; }

void InputFile::skipBlanks() {
    while (position_ < end_ && isBlank(bytes_[position_])) ++position_;
}

bool InputFile::skipLineEnd() {
    if (position_ >= end_) return false;
    if (bytes_[position_] == '\r') {
        ++position_;
        if (position_ < end_ && bytes_[position_] == '\n') ++position_;
        return true;
    }
    if (bytes_[position_] == '\n') {
        ++position_;
        return true;
    }
    return false;
}

void InputFile::skipSeparator() {
    if (position_ < end_ && bytes_[position_] == ',') {
        ++position_;
        return;
    }
    skipLineEnd();
}

std::string InputFile::readLine() {
    if (atEnd()) raise(err::kInputPastEnd, "line input");
    const std::size_t stop = std::min(bytes_.find_first_of("\r\n", position_), end_);
    std::string line = bytes_.substr(position_, stop - position_);
    position_ = stop;
    skipLineEnd();
    return line;
}

std::string InputFile::readItem() {
    if (atEnd()) raise(err::kInputPastEnd, "input");
    skipBlanks();
    std::string item;
    if (position_ < end_ && bytes_[position_] == '"') {
        ++position_;
        const std::size_t stop = std::min(bytes_.find_first_of("\"\r\n", position_), end_);
        item = bytes_.substr(position_, stop - position_);
        position_ = stop;
        if (position_ < end_ && bytes_[position_] == '"') ++position_;
        skipBlanks();
    } else {
        const std::size_t stop = std::min(bytes_.find_first_of(",\r\n", position_), end_);
        item = bytes_.substr(position_, stop - position_);
        item.erase(item.find_last_not_of(" \t") + 1);
        position_ = stop;
    }
    skipSeparator();
    return item;
}

double InputFile::readNumber() { return numberFrom(readItem()); }

std::string InputFile::readBytes(std::size_t count) {
    if (count == 0) return {};
    if (position_ >= bytes_.size()) raise(err::kInputPastEnd, "input bytes");
    const std::size_t taken = std::min(count, bytes_.size() - position_);
    std::string bytes = bytes_.substr(position_, taken);
    position_ += taken;
    return bytes;
}

}  // namespace kv::pc
