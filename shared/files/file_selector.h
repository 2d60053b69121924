#pragma once

#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"

namespace kv {

// The extension that makes the selector ask for the last letter of a ".KV?" extension.
inline constexpr std::string_view kAnyKind = "A";

// What a file-name prompt hands the selector when the user presses an arrow key there.
struct FileSelectorRequest {
    std::string typed;      // the name typed so far; Esc gives it back unchanged
    std::string extension;  // the extension listed, such as "KVD"; kAnyKind asks for it
    std::string drive;      // put before the listed pattern: where the caller opens the name
};

struct FileSelection {
    enum class Kind {
        kMemory,  // the name typed is a memory name; `field` is its number
        kFile,    // a file was chosen; `field` is "NAME.EXT", without the drive
        kLeft,    // Esc; `field` is the name typed, unchanged
    };
    Kind kind = Kind::kLeft;
    std::string field;
};

// The file selector: lets the user pick a file name by pointing at it in a wide listing of
// the drive's files with the extension, instead of typing it.  A memory name is passed back
// at once without a listing.  The listing is shown on the 80-column screen, a bar on the
// first name; the arrow keys, PgUp, PgDn, Home and End move it, Enter takes the name under it
// and Esc leaves.  A listing longer than the screen scrolls with the bar, its count line kept
// on the last row.  The screen is left showing the listing, in the mode the caller had.
//
// A chosen name is the one shown in the listing when that names the same host file, else the
// host file's own spelling, so names differing only by case, and names outside the DOS rules
// with blanks or any other character in them, come back as the very file picked.
FileSelection selectFile(ProgramInput& input, const FileSelectorRequest& request);

}  // namespace kv
