/*
 * Moves an EGA picture between display memory and its files, one bit plane at a time. Each
 * transfer sees the plane chosen beforehand in a display register: the read map for saving, the
 * map mask for loading. Every file has its own error trap, so the loop and the register reset
 * after it still run when a file fails.
 */
#include "shared/pictures/ega_picture_files.h"

#include <cstdint>

#include "pc/core/dos_error.h"
#include "shared/pictures/picture_copy.h"
#include "shared/pictures/picture_file.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr std::uint8_t kAllPlanes = 0x0F;
constexpr int kNameRow = 24;

// Path "B:", base name "HOUSE" and extension "GEB" give "B:HOUSE.GEB"; the path must bring its own
// colon or backslash.
std::string fileName(const EgaPictureRequest& request, std::string_view extension) {
    return request.path + request.baseName + "." + std::string(extension);
}

// One file of the picture; an error of it is reported by the tones and goes no further.
template <typename Transfer>
void trapped(pc::Machine& machine, Transfer&& transfer) {
    try {
        transfer();
    } catch (const pc::DosError&) {
        sound(machine, tones::kFileError);
    }
}

void save(pc::Machine& machine, const EgaPictureRequest& request) {
    pc::Display& display = machine.display;
    const auto saveAs = [&](std::string_view extension) {
        trapped(machine, [&] {
            savePictureFile(machine.files, fileName(request, extension), display,
                            memory_image::kEgaPlaneBytes);
        });
    };
    if (request.monochrome) {
        saveAs(kMonochromeExtension);
        return;
    }
    for (std::uint8_t plane = 0; plane < kColourPlaneExtensions.size(); ++plane) {
        // Must come before the save, which is not told the plane and reads through this register.
        display.setReadMapSelect(plane);
        saveAs(kColourPlaneExtensions[plane]);
    }
    display.setReadMapSelect(0);
}

void load(pc::Machine& machine, const EgaPictureRequest& request) {
    pc::Display& display = machine.display;
    if (!request.macroPlaying) {
        machine.text.putText(kNameRow, 1, request.path + request.baseName);
    }
    const auto loadFrom = [&](std::string_view extension) {
        trapped(machine,
                [&] { loadPictureFile(machine.files, fileName(request, extension), display); });
    };
    if (request.monochrome) {
        loadFrom(kMonochromeExtension);
        return;
    }
    for (std::uint8_t plane = 0; plane < kColourPlaneExtensions.size(); ++plane) {
        // The mask has one bit per plane, so plane 2 gives 4 and the other planes keep their
        // contents.
        display.setMapMask(static_cast<std::uint8_t>(1u << plane));
        loadFrom(kColourPlaneExtensions[plane]);
    }
    // Without this the mask would stay at 8 after the last plane, and later writes through it
    // would reach plane 3 alone.
    display.setMapMask(kAllPlanes);
}

}  // namespace

void loadOrSaveEgaPicture(pc::Machine& machine, const EgaPictureRequest& request) {
    if (request.direction == PictureDirection::kSave) {
        save(machine, request);
    } else {
        load(machine, request);
    }
}

}  // namespace kv
