/*
 * Asks for a picture's type and name, then hands the work to the shared save and load code. Saving
 * writes what is on the screen, so prompts have to be gone and the border drawn before savePicture
 * runs. Loading returns at once when loadPicture reports failure.
 */
#include "draw/draw_pictures.h"

#include "draw/draw_screen.h"
#include "draw/function_commands.h"
#include "draw/tools.h"
#include "shared/pictures/picture_commands.h"
#include "shared/pictures/picture_name.h"
#include "shared/pictures/picture_type.h"

namespace kv {

namespace {

PictureName askName(DrawSession& draw, PictureType type, const std::string& direction) {
    SharedState& s = draw.state;
    const PictureNamePrompt prompt{direction, std::string(extensionOf(type)), s.dataDrive};
    return askPictureName(draw.input, prompt, s.pictureFileName);
}

}  // namespace

void saveDrawingPicture(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    const PictureType type = choosePictureType(draw.input);
    const PictureName name = askName(draw, type, "[Save]");
    clearPromptRows(draw);
    const BorderKind border = askBorder(draw);
    // Needed a second time because askBorder leaves its question on the screen when no border is
    // chosen.
    clearPromptRows(draw);
    drawBorder(draw, border);
    savePicture(draw.machine, draw.state, type, name);
}

void loadDrawingPicture(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    const PictureType type = choosePictureType(draw.input);
    const PictureName name = askName(draw, type, "[Load]");
    const bool loaded = loadPicture(draw.machine, draw.state, type, name, [&] {
        switchCgaResolution(draw);
        // A cursor position from a 640-pixel screen could lie beyond the right edge of a 320-pixel
        // one, so x goes to the middle.
        if (draw.state.screenMaxX == 319) draw.cursor.x = 160;
    });
    if (!loaded) return;
    draw.machine.readKey();
    draw.cursor.build(draw.machine.graphics, static_cast<int>(draw.state.drawing.cursorColour));
}

}  // namespace kv
