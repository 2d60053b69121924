#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/input/program_input.h"

namespace kv {

// A picture or block file name made from what the user typed at the name prompt.
struct PictureName {
    std::string file;      // the file to open: path, name and extension
    std::string path;      // the default path when the name starts with it, else empty
    std::string baseName;  // the rest without its extension: path + baseName + "." + an
                           // extension names each file of an EGA plane set
    // What to remember as the default name, when the answer changes it.
    std::optional<std::string> newDefault;
    // The first letter of the name, upper-cased, when the CGA resolution rule applies to it
    // (an empty answer or a plain name; never a name typed with a drive or an extension).
    std::optional<char> resolutionLetter;
};

// Resolves a typed name (blanks around it do not count) against the default name and the
// default path, adding "." + extension where the user typed none:
// - with a "." in it: used as typed, after the path unless its second character is ":";
//   the default stays;
// - with a drive ("B:NAME"): the name + extension; the name without the drive becomes the
//   default;
// - empty: path + default + extension;
// - otherwise: path + name + extension, and the name becomes the default.
PictureName resolvePictureName(std::string_view typed, std::string_view defaultName,
                               std::string_view path, std::string_view extension);

struct PictureNamePrompt {
    std::string heading;    // row 1, such as "[Load]", or a command title and "[Load]"
    std::string extension;  // added to the name and listed by the selector: "KVP", "GER", "KVB"
    std::string path;       // the default drive and folder, such as "B:"
};

// The picture and block file-name prompt: clears the two prompt rows, shows the heading with
// "Press arrow key to display all files." (where the row has room) on row 1 and "Enter file
// name:[" + default + "]" on row 2, and reads the answer there.  An arrow key opens the file
// selector over the prompt's extension and path: a file picked there is the answer; Esc comes
// back to the prompt with the text typed.  The picture the prompt and the listing drew over
// is put back before the call returns, so what is saved is the picture the user saw.
// `defaultName` is updated as resolvePictureName says.  The name is read as every file name
// is (ProgramInput::fileName), so a playing macro answers it and a recording keeps it; Esc at
// the prompt abandons the command, the picture put back first.
PictureName askPictureName(ProgramInput& input, const PictureNamePrompt& prompt,
                           std::string& defaultName);

}  // namespace kv
