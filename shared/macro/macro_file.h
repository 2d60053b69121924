#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/files/dos_file_system.h"
#include "pc/files/text_files.h"

namespace kv {

// A macro file named by the user.
struct MacroFile {
    std::string file;      // the file to open, with drive and ".KVM": "B:DEMO.KVM"
    std::string lastName;  // what becomes the last macro name: no drive, no extension
};

// The file a typed name means: blanks around it do not count, an empty answer takes the
// last macro name, and a ".KVM" typed or picked from a listing is not added twice (and keeps
// its case).  A name with a drive ("A:DEMO") is used as it is; any other is on `dataDrive`.
// Nothing when there is no name at all.
std::optional<MacroFile> macroFileOf(std::string_view typed, std::string_view lastName,
                                     std::string_view dataDrive);
// The same for a file of any extension ("KVT"); the text editor names its files this way.
std::optional<MacroFile> typedFileOf(std::string_view typed, std::string_view lastName,
                                     std::string_view dataDrive, std::string_view extension);

// Whether a file is loaded to be played or to be appended to.
enum class MacroLoad { kPlay, kAppend };

// The macro text of a file.  For playing, every line is preceded by a carriage return, so
// that positions count as they always have, and comment lines ("!" first) are dropped.  For
// appending, comment lines are kept and every line keeps its CR LF, so a file that is
// appended to again and again keeps the lines it had.  Errors: those of opening the file.
std::string loadMacroText(const pc::DosFileSystem& files, std::string_view file, MacroLoad load);
// The same for a file already read.
std::string macroTextOf(pc::InputFile& input, MacroLoad load);

// Writes the macro text and CR LF through the safe save, replacing any file of that name.
void saveMacroText(const pc::DosFileSystem& files, std::string_view file, std::string_view text);

}  // namespace kv
