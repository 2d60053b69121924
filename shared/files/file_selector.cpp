#include "shared/files/file_selector.h"

#include <optional>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/image.h"
#include "shared/files/file_kind_letter.h"
#include "shared/files/listing_screen.h"
#include "shared/files/listing_window.h"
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
    for (int row = 1; row <= promptRows; ++row) machine.text.writeRow(row, "");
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

// The listing the selector shows: its lines, the count line last, and the names on them.
struct Listing {
    std::vector<std::string> lines;
    std::vector<ListedName> names;
};

// The wide listing of `pattern`.  An error of the listing stands in its place, without names.
Listing listingOf(const pc::DosFileSystem& files, const std::string& pattern) {
    pc::WideListing layout;
    try {
        layout = files.wideListingLayout(pattern);
    } catch (const pc::DosError& error) {
        return {{"KSFS Error: " + std::to_string(error.number()) + " at line: " + error.place()},
                {}};
    }
    Listing listing{std::move(layout.lines), {}};
    for (const pc::WideListingName& name : layout.names) {
        listing.names.push_back({{static_cast<int>(name.row) + 1, static_cast<int>(name.column) + 1,
                                  static_cast<int>(name.width)},
                                 name.name});
    }
    return listing;
}

// Shows the listing's lines the window holds from row 1, and the count line under them.
void showWindow(pc::TextScreen& text, const Listing& listing, const ListingWindow& window) {
    for (int row = 1; row <= window.nameRows(); ++row) {
        text.writeRow(row, listing.lines[static_cast<std::size_t>(window.top() + row - 2)]);
    }
    text.writeRow(window.nameRows() + 1, listing.lines.back());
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

// Moves the bar until Enter takes a name or Esc leaves, the window following it.  Without
// names only Esc ends it.
FileSelection pick(pc::Machine& machine, const FileSelectorRequest& request, const Listing& listing,
                   ProgramInput& input) {
    const int nameLines = static_cast<int>(listing.lines.size()) - 1;
    ListingWindow window(nameLines, kLastListingRow);
    showWindow(machine.text, listing, window);
    std::vector<ShownName> shown;
    for (const ListedName& name : listing.names) shown.push_back(name.shown);
    const auto toggleBarOn = [&](std::size_t name) {
        ShownName onScreen = shown[name];
        onScreen.row = window.screenRowOf(onScreen.row);
        toggleBar(machine, onScreen);
    };
    std::size_t at = 0;
    if (!shown.empty()) toggleBarOn(at);
    for (;;) {
        const pc::Key key = input.dialogueKey();
        if (key.code == pc::kEsc) {
            if (!shown.empty()) toggleBarOn(at);
            return left(request);
        }
        if (key.code == pc::kEnter && !shown.empty()) {
            toggleBarOn(at);
            return {FileSelection::Kind::kFile,
                    chosenName(machine.files, request.drive, listing.names[at].hostName)};
        }
        const std::size_t to = barTarget(shown, at, key, window.nameRows());
        if (to == at) continue;
        toggleBarOn(at);
        // A page keeps the bar on its screen row where the listing allows.
        const int shift = turnsPage(key) ? shown[to].row - shown[at].row : 0;
        if (window.show(shown[to].row, shift)) showWindow(machine.text, listing, window);
        at = to;
        toggleBarOn(at);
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
    const Listing listing = listingOf(machine.files, request.drive + "*." + extension);
    machine.text.writeRow(kHelpRow, kHelpText);
    return pick(machine, request, listing, input);
}

}  // namespace kv
