#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "pc/core/dos_error.h"
#include "pc/core/item_grammar.h"
#include "pc/files/host_error.h"
#include "pc/files/text_files.h"

namespace kv::pc {
namespace {

constexpr char kEndOfFile = 26;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

InputFile::InputFile(std::string bytes) : bytes_(std::move(bytes)) {
    end_ = std::min(bytes_.find(kEndOfFile), bytes_.size());
}

InputFile InputFile::fromBytes(std::string bytes) { return InputFile(std::move(bytes)); }

InputFile InputFile::open(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) raiseHostError(errno, path, "open");
    std::string bytes;
    char block[8192];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, got);
    if (std::ferror(file.get())) raiseHostError(errno, path, "read");
    return InputFile(std::move(bytes));
}

bool InputFile::atEnd() const { return position_ >= end_; }

std::string InputFile::readLine() {
    if (atEnd()) raise(err::kInputPastEnd, "line input");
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

double InputFile::readNumber() { return valueOfText(readItem()); }

std::string InputFile::readBytes(std::size_t count) {
    if (count == 0) return {};
    if (position_ >= bytes_.size()) raise(err::kInputPastEnd, "input bytes");
    const std::size_t taken = std::min(count, bytes_.size() - position_);
    std::string bytes = bytes_.substr(position_, taken);
    position_ += taken;
    return bytes;
}

}  // namespace kv::pc
