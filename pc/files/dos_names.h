#pragma once

#include <string>
#include <string_view>
#include <vector>

// How DOS file names are taken apart and compared; used by the file system and its listing.
namespace kv::pc {

// A DOS name taken apart.  `drive` is the upper-case drive letter, or 0 when the name has
// none.  `folders` are the components before the last separator, empty ones dropped; `leaf`
// is what follows it, empty when the name ends in a drive, a separator, "." or "..".
struct DosName {
    char drive = 0;
    std::vector<std::string> folders;
    std::string leaf;
};

// Backslashes and slashes both separate components, as DOS accepted both.  Raises 64 for an
// empty name or one with a control character.
DosName parseDosName(std::string_view name);

// DOS case folding, which folds a-z only: other bytes belong to the code page.
char foldDos(char c);

// Equal under DOS case folding.
bool sameDosName(std::string_view a, std::string_view b);

// True when a host name could have been a DOS name: 1-8 characters, optionally a dot and 1-3
// more, none of them blank, control or forbidden by DOS.
bool fitsDos83(std::string_view hostName);

// True when a name starts with a drive ("B:NAME"), so it is opened there and not on the
// drive a program would put before it.
inline bool hasDrive(std::string_view name) { return name.size() >= 2 && name[1] == ':'; }

// True when a name holds a control character, which no DOS name may.
bool hasControlCharacter(std::string_view name);

}  // namespace kv::pc
