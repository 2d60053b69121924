/*
 * Finds the font files on the data drive or among the shipped copies and turns their bytes into
 * glyph tables or stroke strings. The disk question is meant to be settled before either loader
 * runs.
 */
#include "fontpr/text/font_loading.h"

#include "pc/files/text_files.h"

namespace kv {

namespace {

std::string fontPath(const FontPrintSession& session, char font) {
    return session.state.dataDrive + fontFileName(font);
}

std::string fontText(const FontPrintSession& session, char font) {
    return pc::readFileBytes(session.machine.files.resolveShipped(fontPath(session, font)));
}

}  // namespace

bool startupDiskReady(FontPrintSession& session) {
    if (upperCase(session.state.dataDrive) != "B:") return true;
    // The disk is looked for again after each key other than Esc, so the question repeats until
    // the file is found.
    while (!session.machine.files.existsShipped("B:" + fontFileName('1'))) {
        session.input.showPrompt("Please insert STARTUP disk in drive B.   Press <Ent>.");
        if (session.input.dialogueKey().code == pc::kEsc) return false;
    }
    return true;
}

BitmapFont loadBitmapFont(FontPrintSession& session, char font) {
    session.machine.text.putText(1, 23, std::string(1, font));
    return readBitmapFont(fontText(session, font)).glyphs;
}

StrokeFont loadStrokeFont(FontPrintSession& session, char font) {
    return readStrokeFont(fontText(session, font));
}

}  // namespace kv
