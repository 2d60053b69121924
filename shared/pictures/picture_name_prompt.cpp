/*
 * Asks for a picture file name on the top two rows and returns its resolved parts. askPictureName
 * copies the picture, has ProgramInput::fileName read the answer with a callback that draws the
 * prompt, and restores the picture before resolving the name.
 */
#include "shared/files/listing_screen.h"
#include "shared/pictures/picture_copy.h"
#include "shared/pictures/picture_name.h"

namespace kv {

namespace {

constexpr int kHeadingRow = 1;
constexpr int kNameRow = 2;
constexpr std::string_view kSelectorHint = "Press arrow key to display all files.";

// The name row is written cell by cell from the cursor, which always stands on the cell for
// the next character: at the end of a row it moves to the start of the next one.
void echo(pc::TextScreen& text, std::string_view shown) {
    for (const char c : shown) {
        const int row = text.cursorRow();
        const int column = text.cursorColumn();
        text.putChar(row, column, static_cast<std::uint8_t>(c), text.colour());
        if (column < text.columns()) {
            text.locate(row, column + 1);
        } else if (row < text.rows()) {
            // In the last cell of the last row the cursor stays put, so further characters replace
            // one another there.
            text.locate(row + 1, 1);
        }
    }
}

void showPrompt(pc::TextScreen& text, const PictureNamePrompt& prompt,
                const std::string& defaultName, const std::string& typed) {
    std::string heading = prompt.heading;
    // "[SScr] [Save]" takes 13 characters, the gap 2 and the hint 37: the 52 fit a row of 80
    // columns but not one of 40, where the heading stands alone.
    const std::string withHint = heading + "  " + std::string(kSelectorHint);
    if (withHint.size() <= static_cast<std::size_t>(text.columns())) heading = withHint;
    text.writeRow(kHeadingRow, heading);
    text.writeRow(kNameRow, "");
    text.locate(kNameRow, 1);
    echo(text, "Enter file name:[" + defaultName + "]" + typed);
}

}  // namespace

PictureName askPictureName(ProgramInput& input, const PictureNamePrompt& prompt,
                           std::string& defaultName) {
    pc::Machine& machine = input.machine();
    const PictureCopy picture(machine.display);
    FileNamePrompt namePrompt{prompt.heading, prompt.extension, prompt.path, false, false, {}};
    // The callback refers to this call's own variables, so it must not be kept beyond the call.
    namePrompt.show = [&](const std::string& typed) {
        showPrompt(machine.text, prompt, defaultName, typed);
    };
    std::string typed;
    try {
        typed = input.fileName(namePrompt);
    } catch (const CommandAbandoned&) {
        picture.restore(machine.display);
        // Passes the abandonment on to whoever runs the command; no name is resolved and the
        // default stays unchanged.
        throw;
    }
    picture.restore(machine.display);
    PictureName name = resolvePictureName(typed, defaultName, prompt.path, prompt.extension);
    if (name.newDefault) defaultName = *name.newDefault;
    return name;
}

}  // namespace kv
