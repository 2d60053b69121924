#include "frontend/common/png_writer.h"

#include <png.h>

#include <vector>

namespace kv {

std::optional<std::string> writePng(const pc::IndexedFrame& frame,
                                    const std::filesystem::path& file) {
    std::vector<std::uint8_t> colourMap;
    colourMap.reserve(static_cast<std::size_t>(frame.colours) * 3);
    for (int i = 0; i < frame.colours; ++i) {
        const pc::Rgb colour = frame.palette.at(i);
        colourMap.insert(colourMap.end(), {colour.r, colour.g, colour.b});
    }

    // The simplified interface reports errors through its result instead of a long jump, which
    // would skip the destructors of this function.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(frame.colours);
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, frame.indices.data(),
                                                 frame.width, colourMap.data()) != 0;
    if (written) return std::nullopt;
    std::string message = file.string() + ": cannot write the PNG file (" + image.message + ")";
    png_image_free(&image);
    return message;
}

}  // namespace kv
