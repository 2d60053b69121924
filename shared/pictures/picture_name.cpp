/*
 * Splits the answer to a name prompt into the parts of a file name. After trimming blanks,
 * resolvePictureName tests for a dot first, then for a drive, and treats what remains as an empty
 * or plain name.
 */
#include "shared/pictures/picture_name.h"
#include "pc/files/dos_names.h"

namespace kv {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The name without the extension of its last component ("B:\PICS\NAME.GEB" gives
// "B:\PICS\NAME"); a dot in a folder name is no extension.
std::string_view withoutExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t folder = name.find_last_of("\\/:");
    // In "B:\P.X\NAME" the dot is at 4 and the last separator at 6, so the name comes back whole.
    if (dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder)) {
        return name;
    }
    return name.substr(0, dot);
}

char upperCased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

PictureName resolvePictureName(std::string_view typed, std::string_view defaultName,
                               std::string_view path, std::string_view extension) {
    const std::string_view name = trimmed(typed);
    const bool driveTyped = pc::hasDrive(name);
    const std::string dotExtension = "." + std::string(extension);
    PictureName resolved;
    if (name.find('.') != std::string_view::npos) {
        resolved.path = driveTyped ? "" : std::string(path);
        resolved.file = resolved.path + std::string(name);
        resolved.baseName = withoutExtension(name);
        return resolved;
    }
    if (driveTyped) {
        resolved.file = std::string(name) + dotExtension;
        resolved.baseName = name;
        // Skips the two drive characters: "B:NEW" keeps "B:NEW" as its base name but leaves "NEW"
        // as the default.
        resolved.newDefault = std::string(name.substr(2));
        return resolved;
    }
    // With path "B:", default "LAKE" and extension "KVP", an empty answer gives "B:LAKE.KVP" and
    // the letter 'L'.
    const std::string used(name.empty() ? defaultName : name);
    resolved.path = path;
    resolved.file = resolved.path + used + dotExtension;
    resolved.baseName = used;
    if (!name.empty()) resolved.newDefault = used;
    // The default may be empty as well, and then there is no first letter to take.
    if (!used.empty()) resolved.resolutionLetter = upperCased(used[0]);
    return resolved;
}

}  // namespace kv
