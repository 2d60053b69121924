#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv::pc {

// No text file of the suite comes near this size; a larger one is read only this far.
inline constexpr std::size_t kLongestTextFile = 1 << 20;

// The bytes of a file, at most `longest` of them, all a file of its kind can hold, so that an
// endless file cannot exhaust memory.  Regular files only: a folder, device or FIFO raises 70
// without being read (a FIFO is never waited on).  53 when missing, 76 when its folder is
// missing, 70 when it may not be read.
std::string readFileBytes(const std::filesystem::path& path,
                          std::size_t longest = kLongestTextFile);

// A file opened for reading, all of it read at open.  Line ends are CR LF, LF or a bare CR;
// code 26 marks the end of the file.  Reading past the end raises error 62.
class InputFile {
public:
    // Reads the file as readFileBytes does.
    static InputFile open(const std::filesystem::path& path,
                          std::size_t longest = kLongestTextFile);
    static InputFile fromBytes(std::string bytes);

    // True at the end of the text: the end of the file or its first code 26.
    bool atEnd() const;
    // One line without its line end.
    std::string readLine();
    // One item as the old item input read it (pc/core/item_grammar.h), its separator
    // consumed.  An empty line is an empty item.
    std::string readItem();
    // An item read as a number: the value of its longest numeric start ("12 kg" reads as
    // 12), 0 when it is no number, as the old item input did; an overflow raises error 6.
    double readNumber();
    // Up to `count` raw bytes (fewer only at the end, where 62 is raised if none are left).
    // Raw means binary: a code 26 is returned like any other byte, and reading goes on to
    // the true end of the file, because pictures and fonts hold that byte as data.
    std::string readBytes(std::size_t count);
    std::size_t position() const { return position_; }

private:
    explicit InputFile(std::string bytes);
    std::string_view text() const { return std::string_view(bytes_).substr(0, end_); }

    std::string bytes_;
    std::size_t end_ = 0;  // the first code 26, or the size
    std::size_t position_ = 0;
};

// A file being written.  Created files are written beside the target under a temporary name
// and renamed over it only by commit(), so a failed or abandoned save never destroys the old
// file.  Appending writes to the file itself.  Errors: 61 disk full, 70 permission denied,
// 76 path not found; 75 for a target that is a read-only file, which stays as it was.
//
// Host failures map to numbers in one place (host_error.h): disk full, quota and file size
// limit 61; access, permission, read-only file system and folder in the way 70; missing or
// non-folder path component 76; a name the host refuses 64; anything else, typically an
// input/output error of the device, 71 "disk not ready".  After a failed write the file stays
// failed: every later write() and commit() raises the same error again and the target is never
// replaced, so a save that went on after an error cannot leave a truncated file.
//
// The temporary file is the target's name followed by ".kvsave-" and a number, so no pattern
// of the suite's file kinds lists it.  The number is the saving process's, so a save removes
// the temporaries of its target that a process killed during a save left behind.  A created
// file keeps the permissions of the file it replaces; a symbolic link as target is written
// through, to the file it names.
class OutputFile {
public:
    enum class Mode { kCreate, kAppend };
    // A created file is on the disk before it takes the target's name, so a crash never
    // leaves an empty file in place of the old one.  Output that is made again at will (a
    // screenshot, a rendered picture) may skip that wait: it is still never half written.
    enum class Durability { kSynced, kUnsynced };

    OutputFile(const std::filesystem::path& target, Mode mode = Mode::kCreate,
               Durability durability = Durability::kSynced);
    ~OutputFile();  // without commit(), a created file is discarded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes);
    void writeLine(std::string_view text);  // text + CR LF
    // Writes everything out and, for a created file, puts it in place of the target.
    void commit();

private:
    [[noreturn]] void fail(int hostErrno, std::string_view operation);
    void openTemporary();

    std::filesystem::path target_;
    std::filesystem::path writing_;
    Mode mode_;
    Durability durability_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    int failure_ = 0;  // the error number of the first failed write, 0 while all went well
};

// Writes a whole file safely in one call.
void saveFile(const std::filesystem::path& target, std::string_view bytes,
              OutputFile::Durability durability = OutputFile::Durability::kSynced);

}  // namespace kv::pc
