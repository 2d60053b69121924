#include "shared/pictures/picture_type.h"

#include "pc/input/key.h"
#include "shared/pictures/ega_picture_files.h"

namespace kv {

namespace {

// "[EGA] Monochrome or Colour picture:": the choices run from the M of Monochrome to the end
// of Colour.
const MenuQuestion kTypeQuestion{"[EGA] Monochrome or Colour picture:", "", 7, 26};

}  // namespace

std::string_view extensionOf(PictureType type) {
    switch (type) {
        case PictureType::kCga: return "KVP";
        case PictureType::kEgaMonochrome: return kMonochromeExtension;
        case PictureType::kEgaColour: return kColourPlaneExtensions[2];
    }
    return "KVP";
}

PictureType choosePictureType(ProgramInput& input) {
    if (input.machine().display.mode() != pc::ScreenMode::kEga640) return PictureType::kCga;
    return input.key(kTypeQuestion) == "C" ? PictureType::kEgaColour : PictureType::kEgaMonochrome;
}

}  // namespace kv
