#pragma once

#include <string>
#include <string_view>

#include "fontpr/editor/edit_grid.h"
#include "fontpr/fonts/font_files.h"
#include "pc/files/text_files.h"
#include "tests/fontpr/fontpr_rig.h"

namespace kv::test {

// The font editor started as the drawing program starts it, with what a test reads off its
// screen: the grid, the code being edited and the messages.
struct EditorRig : FontPrintRig {
    using FontPrintRig::FontPrintRig;

    void edit(std::string_view keys) {
        state->originCode = 1;
        run("E", keys);
    }

    // Grid row 0-7 as shown, the cursor's pen symbol included.
    std::string gridRow(int row) const { return machine.text.rowText(5 + row).substr(17, 8); }
    int code() const { return std::stoi(machine.text.rowText(7).substr(13, 3)); }
    // The name after "Font file: ", before the labels beside it.
    std::string fileShown() const {
        std::string name = machine.text.rowText(3).substr(11, 18);
        return name.erase(name.find_last_not_of(' ') + 1);
    }
    std::string row(int row) const {
        std::string text = machine.text.rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    bool soundedErrorTones() const {
        const auto& t = frontEnd.tones;
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == FakeFrontEnd::Sounded{4000, 0.2} &&
                t[i + 1] == FakeFrontEnd::Sounded{2000, 0.2}) {
                return true;
            }
        }
        return false;
    }

    // A font as the suite ships it, and one saved in the folder.
    static BitmapFont shippedFont(char digit) {
        return readBitmapFont(pc::readFileBytes(std::string(KV_BINARY_DIR) + "/assets/fonts/" +
                                                fontFileName(digit)))
            .glyphs;
    }
    BitmapFont savedFont(const std::string& name) const {
        return readBitmapFont(folder.read(name)).glyphs;
    }
    void placeShippedFont(char digit) const {
        folder.write(fontFileName(digit), bitmapFontText(shippedFont(digit)));
    }
};

// `key` typed `count` times.
inline std::string times(int count, std::string_view key) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += key;
    return keys;
}

}  // namespace kv::test
