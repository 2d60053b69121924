#include "shared/files/file_selector.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/image.h"
#include "shared/files/file_kind_letter.h"
#include "shared/files/listing_screen.h"
#include "shared/files/selector_bar_moves.h"
#include "shared/files/typed_memory_name.h"

namespace kv {

namespace {

// Row 25 holds the help line, so the listing has the rows above it.
constexpr int kLastListingRow = 24;
constexpr int kHelpRow = 25;
constexpr int kCellWidth = 8;

// Left, right, up and down arrows of the character set.
const std::string kHelpText = std::string("Use \x1b\x1a\x18\x19") +
                              ", HOME, END to locate then <Ent> to select.  Press ESC to exit.";

// A listed name: where it shows and the host file it stands for.
struct ListedName {
    ShownName shown;
    std::string hostName;
};

FileSelection left(const FileSelectorRequest& request) {
    return {FileSelection::Kind::kLeft, request.typed};
}

// Asks on the caller's prompt line for the last letter of a ".KV?" extension; "*" or Enter
// takes them all.  Nothing when the user leaves with Esc.
std::optional<std::string> askExtension(ProgramInput& input) {
    pc::Machine& machine = input.machine();
    const int promptRows = machine.text.columns() < 80 ? 2 : 1;
    for (int row = 1; row <= promptRows; ++row) showRow(machine.text, row, "");
    machine.text.locate(1, 1);
    machine.text.print("Enter last letter of filename extension [*]:");
    const KindAnswer answer = readKindLetter(input);
    switch (answer.kind) {
        case KindAnswer::Kind::kLeft: return std::nullopt;
        case KindAnswer::Kind::kAll: return "KV?";
        case KindAnswer::Kind::kLetter: return std::string("KV") + answer.letter;
    }
    return std::nullopt;
}

// Shows the wide listing of `pattern` from row 1 and returns the names it shows.  An error
// of the listing is shown in its place, and the selector goes on without names.
std::vector<ListedName> showListing(pc::Machine& machine, const std::string& pattern) {
    pc::WideListing listing;
    try {
        listing = machine.files.wideListingLayout(pattern);
    } catch (const pc::DosError& error) {
        showRow(machine.text, 1,
                "KSFS Error: " + std::to_string(error.number()) + " at line: " + error.place());
        return {};
    }
    const std::size_t rows = std::min<std::size_t>(listing.lines.size(), kLastListingRow);
    for (std::size_t row = 0; row < rows; ++row) {
        showRow(machine.text, static_cast<int>(row) + 1, listing.lines[row]);
    }
    std::vector<ListedName> names;
    for (const pc::WideListingName& name : listing.names) {
        if (name.row >= rows) break;
        names.push_back({{static_cast<int>(name.row) + 1, static_cast<int>(name.column) + 1,
                          static_cast<int>(name.width)},
                         name.name});
    }
    return names;
}

// The highlight bar: a block of the mode's highest colour over the name, put by exclusive-or
// so that putting it again shows the name as it was.
void toggleBar(pc::Machine& machine, const ShownName& name) {
    const int height = machine.text.cellHeight();
    pc::Image bar(machine.display.mode(), kCellWidth * name.width, height);
    const int colour = machine.display.geometry().maxColour;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x) bar.set(x, y, colour);
    }
    machine.graphics.put(kCellWidth * (name.column - 1), height * (name.row - 1), bar,
                         pc::PutRule::kXor);
}

// The shown (DOS) form of a listed host name when it opens the same file, else the host
// spelling, which always does.
std::string chosenName(const pc::DosFileSystem& files, const std::string& drive,
                       const std::string& hostName) {
    const std::string shown = pc::dosNameOf(hostName);
    if (shown == hostName || files.resolve(drive + shown) == files.resolve(drive + hostName)) {
        return shown;
    }
    return hostName;
}

// Moves the bar until Enter takes a name or Esc leaves.  Without names only Esc ends it.
FileSelection pick(pc::Machine& machine, const FileSelectorRequest& request,
                   const std::vector<ListedName>& names, ProgramInput& input) {
    std::vector<ShownName> shown;
    for (const ListedName& name : names) shown.push_back(name.shown);
    std::size_t at = 0;
    if (!names.empty()) toggleBar(machine, shown[at]);
    for (;;) {
        const pc::Key key = input.dialogueKey();
        if (key.code == pc::kEsc) {
            if (!names.empty()) toggleBar(machine, shown[at]);
            return left(request);
        }
        if (key.code == pc::kEnter && !names.empty()) {
            toggleBar(machine, shown[at]);
            return {FileSelection::Kind::kFile,
                    chosenName(machine.files, request.drive, names[at].hostName)};
        }
        const std::size_t to = barTarget(shown, at, key);
        if (to != at) {
            toggleBar(machine, shown[at]);
            toggleBar(machine, shown[to]);
            at = to;
        }
    }
}

}  // namespace

FileSelection selectFile(ProgramInput& input, const FileSelectorRequest& request) {
    pc::Machine& machine = input.machine();
    if (const std::optional<int> memory = memoryNamed(request.typed)) {
        return {FileSelection::Kind::kMemory, std::to_string(*memory)};
    }
    std::string extension = request.extension;
    if (extension == kAnyKind) {
        const std::optional<std::string> asked = askExtension(input);
        if (!asked) return left(request);
        extension = *asked;
    }
    const ListingScreen screen(machine);
    const std::vector<ListedName> names = showListing(machine, request.drive + "*." + extension);
    showRow(machine.text, kHelpRow, kHelpText);
    return pick(machine, request, names, input);
}

}  // namespace kv
