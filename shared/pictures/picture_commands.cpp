/*
 * Carries a picture between the screen and its files, as a CGA memory image or as EGA plane files,
 * depending on the picture type. The two screen commands derive that type from the current display
 * mode, ask for a name and pass both on to savePicture or loadPicture. Both EGA directions end in
 * the same call, told apart by the request's direction. The shared state supplies the default path
 * and name, and the prompt may change that name before the transfer starts.
 */
#include "shared/pictures/picture_commands.h"

#include <optional>
#include <string>

#include "pc/core/dos_error.h"
#include "shared/files/listing_screen.h"
#include "shared/pictures/ega_picture_files.h"
#include "shared/pictures/picture_copy.h"
#include "shared/pictures/picture_file.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr int kPromptRow = 1;

// The first field only tells monochrome from the rest, so a kCga type would pass as colour:
// callers branch off CGA first.
EgaPictureRequest egaRequest(const SharedState& state, PictureType type, PictureDirection direction,
                             const PictureName& name) {
    return {type == PictureType::kEgaMonochrome, direction, name.path, name.baseName,
            state.macroPlaying != 0};
}

// Errors other than "not there" are left for the load itself to meet.
bool missing(const pc::DosFileSystem& files, const std::string& file) {
    try {
        return !files.exists(file);
    } catch (const pc::DosError&) {
        return false;
    }
}

void reportMissing(pc::Machine& machine, const std::string& file) {
    // The copy must be taken before the message is written, or restore would put the message back
    // too.
    const PictureCopy picture(machine.display);
    machine.text.writeRow(kPromptRow, file + " not found. Press <Ent>");
    machine.readKey();
    picture.restore(machine.display);
}

// An empty letter equals neither character, so a name typed with a drive or an extension never
// asks for a change. "LAKE" gives 'L', which asks for one on the 640x200 screen only.
bool wantsOtherResolution(pc::ScreenMode mode, std::optional<char> letter) {
    return (letter == 'L' && mode == pc::ScreenMode::kCga640) ||
           (letter == 'H' && mode == pc::ScreenMode::kCga320);
}

PictureType graphPictureType(const pc::Display& display) {
    return display.mode() == pc::ScreenMode::kEga640 ? PictureType::kEgaColour : PictureType::kCga;
}

PictureName askGraphPictureName(ProgramInput& input, PictureType type, const std::string& heading) {
    SharedState& state = input.state();
    const PictureNamePrompt prompt{heading, std::string(extensionOf(type)), state.dataDrive};
    return askPictureName(input, prompt, state.pictureFileName);
}

}  // namespace

void savePicture(pc::Machine& machine, const SharedState& state, PictureType type,
                 const PictureName& name) {
    if (type == PictureType::kCga) {
        savePictureFile(machine.files, name.file, machine.display, memory_image::kCgaPictureBytes);
        return;
    }
    loadOrSaveEgaPicture(machine, egaRequest(state, type, PictureDirection::kSave, name));
}

bool loadPicture(pc::Machine& machine, const SharedState& state, PictureType type,
                 const PictureName& name, const ResolutionChange& changeResolution) {
    if (type != PictureType::kCga) {
        loadOrSaveEgaPicture(machine, egaRequest(state, type, PictureDirection::kLoad, name));
        return true;
    }
    // Tested before the resolution changes, so a missing file leaves the mode alone.
    if (missing(machine.files, name.file)) {
        reportMissing(machine, name.file);
        return false;
    }
    // The change must precede the read, because the image goes into the buffer of the mode then on
    // show.
    if (changeResolution && wantsOtherResolution(machine.display.mode(), name.resolutionLetter)) {
        changeResolution();
    }
    machine.text.putText(kPromptRow, 1, " Loading " + name.file);
    sound(machine, tones::kAcknowledge);
    loadPictureFile(machine.files, name.file, machine.display);
    return true;
}

void saveScreenPicture(ProgramInput& input) {
    const PictureType type = graphPictureType(input.machine().display);
    const PictureName name = askGraphPictureName(input, type, "[SScr] [Save]");
    savePicture(input.machine(), input.state(), type, name);
}

void loadScreenPicture(ProgramInput& input, const ResolutionChange& changeResolution) {
    const PictureType type = graphPictureType(input.machine().display);
    const PictureName name = askGraphPictureName(input, type, "[LScr] [Load]");
    // The result can be dropped: loadPicture has already told the user about a missing CGA file.
    loadPicture(input.machine(), input.state(), type, name, changeResolution);
}

}  // namespace kv
