/*
 * Reads a PNG file back with libpng into plain numbers, so that a test can compare them with what
 * was written. A file that cannot be opened gives the default ReadBack, with no size and colour
 * type -1.
 */
#pragma once

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "pc/display/colours.h"

namespace kv {

// What a PNG file holds, read with libpng's own reader.
struct ReadBack {
    int width = 0;
    int height = 0;
    int colourType = -1;
    std::vector<pc::Rgb> palette;
    std::vector<std::uint8_t> indices;  // unpacked to one byte a pixel

    // The bounds check covers the index as a whole, so x must stay below width or it reads from a
    // later row.
    int at(int x, int y) const { return indices.at(static_cast<std::size_t>(y) * width + x); }
};

inline ReadBack readPng(const std::filesystem::path& file) {
    ReadBack back;
    const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return back;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // libpng reports an error by jumping back here with a nonzero value, which skips the reading
    // and leads to the clean-up below.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, in.get());
        png_read_info(png, info);
        back.width = static_cast<int>(png_get_image_width(png, info));
        back.height = static_cast<int>(png_get_image_height(png, info));
        back.colourType = png_get_color_type(png, info);
        png_colorp palette = nullptr;
        int entries = 0;
        if (png_get_PLTE(png, info, &palette, &entries) != 0) {
            for (int i = 0; i < entries; ++i) {
                back.palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
            }
        }
        // Pixels of 1, 2 or 4 bits would otherwise stay packed in shared bytes. This must be set
        // before png_read_update_info.
        png_set_packing(png);
        png_read_update_info(png, info);
        back.indices.resize(static_cast<std::size_t>(back.width) * back.height);
        // The row pointers are taken after the resize, which may move the buffer.
        for (int y = 0; y < back.height; ++y) rows.push_back(&back.indices[y * back.width]);
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return back;
}

}  // namespace kv
