#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::pc {

struct DirectoryEntry {
    std::string name;  // as DOS shows it: upper case "NAME.EXT"
    std::filesystem::path hostPath;
    std::uintmax_t size = 0;
};

// DOS file names over host folders.  "B:NAME.KVD" and "C:\DIR\NAME" become host paths:
// drive letters map to folders (unmapped drives to the current directory), backslashes to
// slashes, and every component is matched case-insensitively against what exists, because
// DOS names are upper case while host files may not be.  A name that does not exist yet
// keeps its last component as given.
//
// Errors are the old numbers: 53 a missing file, 76 a missing directory, 64 a name that
// cannot be a file name (empty, or with a control character), 58 a rename onto an existing
// file, 70 permission denied.
class DosFileSystem {
public:
    explicit DosFileSystem(std::filesystem::path currentDirectory,
                           std::map<char, std::filesystem::path> drives = {});

    std::filesystem::path resolve(std::string_view dosName) const;
    bool exists(std::string_view dosName) const;

    // Files matching a pattern such as "B:*.KVD" or "*.??M" (DOS wildcards: "*" matches the
    // rest of the name or extension part, "?" one character), sorted by name.
    std::vector<DirectoryEntry> list(std::string_view pattern) const;
    // The wide form of the directory command: names in 80 columns, five to a row, each
    // "NAME    .EXT" padded to 16 characters, then a line with the count of files.
    std::vector<std::string> wideListing(std::string_view pattern) const;

    void rename(std::string_view from, std::string_view to) const;
    void remove(std::string_view dosName) const;

    const std::filesystem::path& currentDirectory() const { return current_; }
    std::filesystem::path driveFolder(char drive) const;

private:
    std::filesystem::path current_;
    std::map<char, std::filesystem::path> drives_;
};

// True when `name` (NAME.EXT) matches a DOS pattern; comparison ignores case.
bool matchesDosPattern(std::string_view name, std::string_view pattern);

// The DOS form of a host file name: upper case.
std::string dosNameOf(std::string_view hostName);

}  // namespace kv::pc
