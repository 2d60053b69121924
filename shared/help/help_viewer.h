#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

// What a program makes its own of the help viewer: the colours, the paging and the texts of
// its questions.  The notes themselves are plain text files (".KVH"): a line that starts
// with a blank is body text, an empty line is body text, any other line is a heading, and a
// section is a heading with the body lines after it.
struct HelpStyle {
    int headingColour = 11;
    int bodyColour = 15;
    // The colour a heading shows in when the reader skipped to it.
    int skippedHeadingColour = 15;
    int promptColour = 14;
    // Lines shown before the first pause, and after each later one.
    int linesBeforePause = 24;
    int linesAfterPause = 12;
    std::string pausePrompt;    // at every pause, on the bottom row
    std::string headingPrompt;  // under a heading skipped to
    std::string endPrompt;      // at the end of the notes
    std::string notFound;       // a file that cannot be opened, on the bottom row
};

// Where the notes of a topic are: the file `stem` + ".KVH" on `drive` ("" for the current
// directory, or "B:"), the user's own copy, or else the copy the suite ships.  A stem is
// letters and digits only ("I", "GP", "DRB"): a key that would make the name reach elsewhere
// ("\\", ":", ".") or a wildcard names no notes.  Nothing when no file is found.
std::optional<std::filesystem::path> findHelpFile(const pc::Machine& machine,
                                                  std::string_view drive, std::string_view stem);

// The viewer of a topic's notes: page by page, with section skipping, on a screen of its own
// (on a CGA-class adapter the 80-column screen, on EGA the graphics screen cleared).  It
// leaves the bottom row blank and the mode of its start selected again, for the program to
// put its picture back.  Notes that cannot be found or read are reported with a tone and
// `style.notFound` on the bottom row until a key comes; false then.
bool showHelpNotes(pc::Machine& machine, std::string_view drive, std::string_view stem,
                   const HelpStyle& style);

}  // namespace kv
