#pragma once

#include <string_view>
#include <vector>

#include "pc/files/dos_file_system.h"

namespace kv {

// A file the suite ships with it (assets/): its DOS name and its bytes.
struct ShippedFile {
    std::string_view name;
    std::string_view bytes;
};

const std::vector<ShippedFile>& shippedFiles();

// Puts every shipped file that the current directory of `files` lacks there, so the programs
// find their fill patterns and help pages where they look for them.  A file the user has
// (perhaps edited) is left alone; one that cannot be written is skipped, and the program that
// needs it reports it missing when it looks.
void installShippedFiles(const pc::DosFileSystem& files);

}  // namespace kv
