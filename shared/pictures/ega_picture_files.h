#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"

namespace kv {

// The files of a colour EGA picture, one a bit plane: blue, green, red, intensity.
inline constexpr std::array<std::string_view, 4> kColourPlaneExtensions{"GEB", "GEG", "GER", "GEI"};
// The file of a monochrome EGA picture: plane 0 only.
inline constexpr std::string_view kMonochromeExtension = "GEM";

enum class PictureDirection { kLoad, kSave };

struct EgaPictureRequest {
    bool monochrome = false;  // one ".GEM" file, else the four plane files
    PictureDirection direction = PictureDirection::kLoad;
    std::string path;           // drive and folder prefix, such as "B:" or "C:\PICS\"
    std::string baseName;       // the files are path + baseName + "." + extension
    bool macroPlaying = false;  // a playing macro loads without showing the name
};

// KSLS, the shared EGA picture module: loads or saves the 28000 bytes at offset 0 of each
// bit plane of display memory, as memory-image files.
//
// A colour save writes plane p (selected by Read Map Select) to the p-th file of
// kColourPlaneExtensions and selects plane 0 again afterwards; a monochrome save writes
// ".GEM" from whichever plane is selected for reading, leaving the register alone.  A colour
// load reads each file into its plane alone (Map Mask 1, 2, 4, 8) and enables all planes
// afterwards; a monochrome load writes ".GEM" through the Map Mask as it stands (normally all
// planes), so its set bits come back as colour 15.  While loading, unless a macro plays,
// path + base name is shown at row 24, column 1; the planes then load over it.
//
// The module traps every error of a file itself, a missing, unreadable or damaged file on
// loading or a failed write on saving: it sounds tones::kFileError and goes on with the next
// plane, so a partial set loads what exists and the call always returns normally.  A damaged
// file loads what fits (see putMemoryImage) before the tones.
void loadOrSaveEgaPicture(pc::Machine& machine, const EgaPictureRequest& request);

}  // namespace kv
