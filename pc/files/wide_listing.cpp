/*
 * Lays out a wide directory listing: names padded to 16-column steps on 80-column lines, then a
 * count line. While the text grows, the row, column and width of each name are recorded, so a
 * caller can find a name in the finished lines.
 */
#include <algorithm>
#include <cstdio>

#include "pc/files/dos_file_system.h"
#include "pc/files/dos_names.h"

namespace kv::pc {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kFieldWidth = 16;
// One column stays free so that no line fills the row and wraps the cursor.
constexpr std::size_t kLongestShown = kLineWidth - 1;

// "NAME    .EXT" for a DOS name, the whole name for any other.
std::string shownName(const std::string& hostName, const std::string& dosName) {
    if (!fitsDos83(hostName)) return dosName.substr(0, kLongestShown);
    const std::size_t dot = dosName.find('.');
    if (dot == std::string::npos) return dosName;
    std::string shown = dosName.substr(0, dot);
    // Padding the base lines up the extensions: A.TXT becomes A, seven blanks and .TXT, 12
    // characters.
    shown.resize(8, ' ');
    return shown + dosName.substr(dot);
}

// Whole 16-column steps with at least one blank after the name.
std::size_t fieldWidthFor(std::size_t shownWidth) {
    // A name of 12 takes one step, 16 columns; a name of 16 takes two, since one would leave no
    // blank.
    const std::size_t steps = shownWidth / kFieldWidth + 1;
    return std::min(steps * kFieldWidth, kLineWidth);
}

// For a line of blanks npos + 1 wraps to 0, and the whole line is erased.
void dropTrailingBlanks(std::string& line) { line.erase(line.find_last_not_of(' ') + 1); }

std::string countLine(std::size_t files) {
    char text[32];
    std::snprintf(text, sizeof text, "%9zu File(s)", files);
    return text;
}

}  // namespace

WideListing DosFileSystem::wideListingLayout(std::string_view pattern) const {
    const std::vector<DirectoryEntry> entries = list(pattern);
    WideListing listing;
    if (entries.empty()) {
        listing.lines.push_back("File not found");
        return listing;
    }
    std::string line;
    for (const DirectoryEntry& entry : entries) {
        const std::string hostName = entry.hostPath.filename().string();
        const std::string shown = shownName(hostName, entry.name);
        const std::size_t width = fieldWidthFor(shown.size());
        // Five fields of 16 fill a line exactly; a field of 32 after 64 columns starts a new one.
        if (line.size() + width > kLineWidth) {
            listing.lines.push_back(std::move(line));
            line.clear();
        }
        // Must come before the name is appended: the sizes are then the row being built and the
        // column where the name starts.
        listing.names.push_back({listing.lines.size(), line.size(), shown.size(), hostName});
        line += shown;
        line.resize(line.size() + width - shown.size(), ' ');
    }
    listing.lines.push_back(std::move(line));
    for (std::string& shownLine : listing.lines) dropTrailingBlanks(shownLine);
    listing.lines.push_back(countLine(entries.size()));
    return listing;
}

std::vector<std::string> DosFileSystem::wideListing(std::string_view pattern) const {
    return wideListingLayout(pattern).lines;
}

}  // namespace kv::pc
