/*
 * Collects what the font program needs in the shared state and then starts it. The screen colours
 * are set before the first question, and in the EGA modes the picture is copied for undo as well.
 * Both questions write their answers straight into the state, so they have to be finished before
 * startProgram hands control over.
 */
#include "draw/font_text.h"

#include "draw/draw_screen.h"
#include "draw/programs_menu.h"
#include "shared/pictures/picture_name.h"

namespace kv {

namespace {

constexpr int kFontFirst = 21;
constexpr int kFontLast = 35;
constexpr int kSourceFirst = 8;
constexpr int kSourceLast = 20;

// The font number: a digit up to 7, Enter keeps the one there.
void askFont(DrawSession& draw) {
    SharedState& s = draw.state;
    // Asks again after a tone until the answer is Enter or a single digit from 0 to 7; an 8
    // changes nothing.
    for (;;) {
        const std::string answer =
            draw.input.key({"[Text] Font No [" + s.fontNumber + "]: 0 1 2 3 4 5 6 7", "",
                            kFontFirst, kFontLast, 0});
        if (answer == kEnterAnswer) return;
        const char key = keyOf(answer);
        if (answer.size() == 1 && key >= '0' && key <= '7') {
            s.fontNumber = std::string(1, key);
            return;
        }
        errorTone(draw);
    }
}

// Where the text comes from: a text file's full name in settings string 7, or the keyboard.
void askSource(DrawSession& draw) {
    SharedState& s = draw.state;
    std::string& textFile = s.settingTexts[text_setting::kFontHeading];
    const std::string answer =
        draw.input.key({"[Text] Keyboard or File: ", "", kSourceFirst, kSourceLast, 0});
    // Any answer but F counts as the keyboard and wipes a file name left by an earlier use.
    if (answer != "F") {
        textFile.clear();
        return;
    }
    std::string defaultName = s.fileNameWork;
    const std::string typed = draw.input.fileName(
        {"[Text] Enter filename [" + defaultName + "]:", "KVT", s.dataDrive, false, false, {}});
    const PictureName name = resolvePictureName(typed, defaultName, s.dataDrive, "KVT");
    // The work name changes only when the resolver hands back a new default; otherwise the old one
    // is offered again next time.
    if (name.newDefault) s.fileNameWork = *name.newDefault;
    textFile = name.file;
}

}  // namespace

void startFontText(DrawSession& draw) {
    SharedState& s = draw.state;
    draw.cursor.hide(draw.machine.graphics);
    if (isEga(s)) {
        draw.machine.display.setEgaColours(static_cast<int>(s.egaForeground),
                                           static_cast<int>(s.egaBackground));
        draw.undo.take(draw.machine.display);
    } else {
        draw.machine.text.setColour(draw.colour());
    }
    askFont(draw);
    askSource(draw);
    s.originCode = origin_code::kFromDraw;
    s.subCommand = "F";
    startProgram(draw, "KVFONTPR", " [Text] Loading font generator.");
}

}  // namespace kv
