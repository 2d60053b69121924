/*
 * Turns the text screen into UTF-8 lines and saves them, handing back a DOS error from the save as
 * a message instead of an exception.
 */
#include "frontend/common/screen_text.h"

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"

namespace kv {

std::string screenText(const pc::TextScreen& text) {
    std::string lines;
    for (int row = 1; row <= text.rows(); ++row) {
        std::string shown = text.rowText(row);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        shown.erase(shown.find_last_not_of(' ') + 1);
        lines += pc::cp437ToUtf8(shown);
        lines += '\n';
    }
    return lines;
}

std::optional<std::string> writeScreenText(const pc::TextScreen& text,
                                           const std::filesystem::path& file) {
    try {
        pc::saveFile(file, screenText(text));
    } catch (const pc::DosError&) {
        return file.string() + ": cannot write the screen text";
    }
    return std::nullopt;
}

}  // namespace kv
