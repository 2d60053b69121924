/*
 * Loads saved screen memory into an emulated display and returns the frame that display then
 * shows. Each renderer builds a fresh display in the mode it needs, passes its file or files
 * through `put`, and reads the frame once the loads have succeeded. Damage from a load ends the
 * render at once, while an absent EGA plane is just listed beside the picture.
 */
#include "render/picture_render.h"

#include "pc/display/memory_image.h"

namespace kv::render {

namespace {

// Turns the loader's error number into a damage message that begins with `what`; an empty result
// means the image is in display memory.
std::optional<Damage> put(pc::Display& display, std::string_view file, const std::string& what) {
    const int error = pc::putMemoryImage(display, file);
    if (error == pc::memory_image::kBadImage) {
        return Damage{what +
                      " is not a picture file (no 0xFD memory-image header, or data past "
                      "the end of display memory)"};
    }
    if (error != 0) return Damage{what + " is cut short: it ends before its data does"};
    return std::nullopt;
}

}  // namespace

Decoded<Rendering> renderCgaPicture(std::string_view file, bool highResolution) {
    pc::Display display(highResolution ? pc::ScreenMode::kCga640 : pc::ScreenMode::kCga320);
    if (auto damage = put(display, file, "the picture")) return *damage;
    return Rendering{display.frame(), {}};
}

Decoded<Rendering> renderEgaPicture(const std::array<std::optional<std::string>, 4>& planes) {
    constexpr const char* kPlaneNames[] = {"blue", "green", "red", "intensity"};
    pc::Display display(pc::ScreenMode::kEga640);
    UnknownCommands missing;
    for (int plane = 0; plane < 4; ++plane) {
        if (!planes[plane]) {
            missing.add(std::string("missing ") + kPlaneNames[plane] + " plane");
            continue;
        }
        // The mask must be set before the load, so that the file reaches its own plane alone:
        // plane 2, red, gives 1 << 2 = 4.
        display.setMapMask(static_cast<std::uint8_t>(1 << plane));
        if (auto damage =
                put(display, *planes[plane], std::string("the ") + kPlaneNames[plane] + " plane")) {
            return *damage;
        }
    }
    display.setMapMask(0x0F);
    return Rendering{display.frame(), std::move(missing)};
}

Decoded<Rendering> renderMonochromeEgaPicture(std::string_view file) {
    pc::Display display(pc::ScreenMode::kEga640);
    if (auto damage = put(display, file, "the picture")) return *damage;
    return Rendering{display.frame(), {}};
}

}  // namespace kv::render
