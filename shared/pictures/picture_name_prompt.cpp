#include "pc/input/key.h"
#include "shared/files/file_selector.h"
#include "shared/files/listing_screen.h"
#include "shared/pictures/picture_copy.h"
#include "shared/pictures/picture_name.h"

namespace kv {

namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr int kHeadingRow = 1;
constexpr int kNameRow = 2;
constexpr std::string_view kSelectorHint = "Press arrow key to display all files.";

bool isArrow(const pc::Key& key) {
    if (!key.isExtended()) return false;
    switch (key.scan) {
        case pc::scan::kUp:
        case pc::scan::kDown:
        case pc::scan::kLeft:
        case pc::scan::kRight: return true;
        default: return false;
    }
}

// The answer is echoed cell by cell from the cursor, which always stands on the cell for the
// next character: at the end of a row it moves to the start of the next one.
void echo(pc::TextScreen& text, std::string_view shown) {
    for (const char c : shown) {
        const int row = text.cursorRow();
        const int column = text.cursorColumn();
        text.putChar(row, column, static_cast<std::uint8_t>(c), text.colour());
        if (column < text.columns()) {
            text.locate(row, column + 1);
        } else if (row < text.rows()) {
            text.locate(row + 1, 1);
        }
    }
}

void takeBackOne(pc::TextScreen& text) {
    int row = text.cursorRow();
    int column = text.cursorColumn() - 1;
    if (column < 1) {
        if (row == 1) return;
        --row;
        column = text.columns();
    }
    text.putChar(row, column, ' ', text.colour());
    text.locate(row, column);
}

void showPrompt(pc::TextScreen& text, const PictureNamePrompt& prompt,
                const std::string& defaultName, const std::string& typed) {
    std::string heading = prompt.heading;
    const std::string withHint = heading + "  " + std::string(kSelectorHint);
    if (withHint.size() <= static_cast<std::size_t>(text.columns())) heading = withHint;
    text.writeRow(kHeadingRow, heading);
    text.writeRow(kNameRow, "");
    text.locate(kNameRow, 1);
    echo(text, "Enter file name:[" + defaultName + "]" + typed);
}

}  // namespace

NameLine readNameLine(pc::Machine& machine, const std::string& typed, const KeySource& keys) {
    std::string line = typed;
    for (;;) {
        const pc::Key key = nextKey(machine, keys);
        if (key.code == pc::kEnter) return {line, false};
        if (isArrow(key)) return {line, true};
        if (key.code == pc::kEsc) return {line, false, true};
        if (key.code == pc::kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                takeBackOne(machine.text);
            }
        } else if (key.code >= ' ' && line.size() < kMaxNameLength) {
            line.push_back(static_cast<char>(key.code));
            echo(machine.text, line.substr(line.size() - 1));
        }
    }
}

std::optional<PictureName> askPictureName(pc::Machine& machine, const PictureNamePrompt& prompt,
                                          std::string& defaultName, const NameLineReader& readLine,
                                          const KeySource& keys) {
    const PictureCopy picture(machine.display);
    std::string typed;
    for (;;) {
        showPrompt(machine.text, prompt, defaultName, typed);
        const NameLine line = readLine ? readLine(typed) : readNameLine(machine, typed, keys);
        if (line.left) {
            picture.restore(machine.display);
            return std::nullopt;
        }
        typed = line.text;
        if (!line.selectorWanted) break;
        const FileSelection selection =
            selectFile(machine, {typed, prompt.extension, prompt.path}, keys);
        picture.restore(machine.display);
        if (selection.kind == FileSelection::Kind::kFile) {
            typed = selection.field;
            break;
        }
    }
    picture.restore(machine.display);
    PictureName name = resolvePictureName(typed, defaultName, prompt.path, prompt.extension);
    if (name.newDefault) defaultName = *name.newDefault;
    return name;
}

}  // namespace kv
