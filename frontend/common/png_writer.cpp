#include "frontend/common/png_writer.h"

#include <png.h>

#include <string_view>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"

namespace kv {
namespace {

std::string failure(const std::filesystem::path& file, png_image& image) {
    std::string message = file.string() + ": cannot write the PNG file (" + image.message + ")";
    png_image_free(&image);
    return message;
}

}  // namespace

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
    // Encoded in memory first, so the file is only replaced once the whole picture is there.
    png_alloc_size_t size = 0;
    if (png_image_write_get_memory_size(image, size, 0, frame.indices.data(), frame.width,
                                        colourMap.data()) == 0) {
        return failure(file, image);
    }
    std::vector<std::uint8_t> encoded(size);
    if (png_image_write_to_memory(&image, encoded.data(), &size, 0, frame.indices.data(),
                                  frame.width, colourMap.data()) == 0) {
        return failure(file, image);
    }
    try {
        pc::saveFile(file, std::string_view(reinterpret_cast<const char*>(encoded.data()), size));
    } catch (const pc::DosError& error) {
        return file.string() + ": cannot write the PNG file (error " +
               std::to_string(error.number()) + ")";
    }
    return std::nullopt;
}

}  // namespace kv
