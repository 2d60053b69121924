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

// One name of the wide listing: where its field starts (0-based line and column), how many
// characters it shows, and the host file name.  Put after the drive and folder of the
// listed pattern, `name` resolves to this very file, even when other host files differ from
// it only by case.
struct WideListingName {
    std::size_t row = 0;
    std::size_t column = 0;
    std::size_t width = 0;
    std::string name;
};

struct WideListing {
    std::vector<std::string> lines;
    std::vector<WideListingName> names;
};

// DOS file names over host folders.  "B:NAME.KVD" and "C:\DIR\NAME" become host paths:
// drive letters map to folders (unmapped drives to the current directory), backslashes to
// slashes, and every component is matched case-insensitively against what exists, because
// DOS names are upper case while host files may not be.  A name that does not exist yet
// keeps its last component as given.
//
// Matching prefers the exact spelling, then the first host name in byte order.  A final
// component ending in a single dot ("README.") means "no extension", as it did under DOS,
// unless a host file is spelled with that dot.  Each drive has one folder and no current
// directory of its own, so "C:NAME", "C:\NAME" and "\NAME" (on the current drive) are the
// same file: a name starting with a separator starts at the drive's folder, never at the
// host's root.  A name never leaves its drive's folder: ".." goes up only inside it, and one
// that would go above it is refused.  Names come from typing and from macros, which must
// not reach the user's other files.  A symbolic link inside the folder is followed, since
// whoever put it there chose where it leads; ".." after it goes back to the drive's folder.
//
// Errors are the old numbers: 53 a missing file, 76 a missing directory, 64 a name that
// cannot be a file name (empty, with a control character, or leaving its drive's folder),
// 58 a rename onto an existing file, 70 permission denied.
class DosFileSystem {
public:
    explicit DosFileSystem(std::filesystem::path currentDirectory,
                           std::map<char, std::filesystem::path> drives = {});

    std::filesystem::path resolve(std::string_view dosName) const;
    // The name in upper case, as DOS names are, unless it names an existing file that its
    // upper-case form does not: of two host files differing only by case, the one spelled
    // exactly keeps its spelling, so it is the one opened.
    std::string dosSpelling(std::string_view name) const;
    // True for a regular file only: a folder is not a file the programs could open.
    bool exists(std::string_view dosName) const;

    // Files matching a pattern such as "B:*.KVD" or "*.??M" (DOS wildcards: "*" matches the
    // rest of the name or extension part, "?" one character), sorted by name.
    // Only regular files are listed, and no host name with a control character (no DOS name
    // could open it).  A pattern ending in a drive or a separator lists "*.*".  A missing
    // folder lists nothing.
    std::vector<DirectoryEntry> list(std::string_view pattern) const;
    // The wide form of the directory command: names in 80 columns, five to a row, each
    // "NAME    .EXT" padded to 16 characters, then a line with the count of files.
    //
    // A name without extension shows as "NAME" in its field.  A host name that does not fit
    // the DOS rules (longer than 8.3, several dots, blanks or characters DOS forbids) is shown
    // whole in upper case, in a field as many 16-column steps wide as it needs with at least
    // one blank after it (cut at 79 characters), starting a new line when the rest of the
    // line is too short; typed back as shown it resolves to the same file.  Lines carry no
    // trailing blanks, so none fills all 80 columns.  The count line reads "        3
    // File(s)"; with no file at all the listing is the one line "File not found", as the old
    // command reported it.
    std::vector<std::string> wideListing(std::string_view pattern) const;
    // The same listing with the place and the host name of every shown name, for a selector
    // that must pick names containing blanks.
    WideListing wideListingLayout(std::string_view pattern) const;

    void rename(std::string_view from, std::string_view to) const;
    void remove(std::string_view dosName) const;

    // The files the suite ships (help pages, fonts, fill patterns) are read from the place the
    // program names, as they were from the startup disk, and otherwise from the suite's own
    // read-only copies in the shipped folder or a folder inside it, matched by their last
    // component.  So a user's
    // own copy wins, and the suite works from any working directory.  Never for the user's
    // data: the programs ask this only for the files they ship.
    void setShippedFolder(std::filesystem::path folder) { shipped_ = std::move(folder); }
    std::filesystem::path resolveShipped(std::string_view dosName) const;
    bool existsShipped(std::string_view dosName) const;

    const std::filesystem::path& currentDirectory() const { return current_; }
    std::filesystem::path driveFolder(char drive) const;

private:
    std::filesystem::path current_;
    std::map<char, std::filesystem::path> drives_;
    std::filesystem::path shipped_;
};

// True when `name` (NAME.EXT) matches a DOS pattern; comparison ignores case.
// Name and extension are matched separately, each split at its last dot: "*" matches the
// rest of its part, "?" any one character or none at the end of the part.  "*.*" matches
// every name; "*." and any pattern without a dot match only names without extension.
bool matchesDosPattern(std::string_view name, std::string_view pattern);

// The DOS form of a host file name: upper case.
std::string dosNameOf(std::string_view hostName);

}  // namespace kv::pc
