#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv::pc {

// A file opened for reading, all of it read at open.  Line ends are CR LF, LF or a bare CR;
// code 26 marks the end of the file.  Reading past the end raises error 62.
class InputFile {
public:
    static InputFile open(const std::filesystem::path& path);  // 53 when missing
    static InputFile fromBytes(std::string bytes);

    bool atEnd() const;
    // One line without its line end.
    std::string readLine();
    // One item as the old item input read it: leading blanks skipped; a quoted item runs to
    // the closing quote; otherwise to the next comma or line end, trailing blanks dropped.
    // The separator after the item is consumed.
    std::string readItem();
    // An item read as a number: plain or exponent form, leading blanks ignored; text that is
    // not a number reads as 0, as the old item input did.
    double readNumber();
    // Up to `count` raw bytes (fewer only at the end, where 62 is raised if none are left).
    std::string readBytes(std::size_t count);
    std::size_t position() const { return position_; }

private:
    std::string bytes_;
    std::size_t end_ = 0;  // the first code 26, or the size
    std::size_t position_ = 0;
};

// A file being written.  Created files are written beside the target under a temporary name
// and renamed over it only by commit(), so a failed or abandoned save never destroys the old
// file.  Appending writes to the file itself.  Errors: 61 disk full, 70 permission denied,
// 76 path not found.
class OutputFile {
public:
    enum class Mode { kCreate, kAppend };

    OutputFile(const std::filesystem::path& target, Mode mode = Mode::kCreate);
    ~OutputFile();  // without commit(), a created file is discarded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    void writeLine(std::string_view text);  // text + CR LF
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path writing_;
    Mode mode_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

// Writes a whole file safely in one call.
void saveFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace kv::pc
