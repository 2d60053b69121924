#include "frontend/common/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <string_view>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"

namespace kv {
namespace {

// The smallest depth that holds the palette: 1, 2 or 4 bits a pixel for the screen's 2, 4
// or 16 colours.
int bitDepthFor(int colours) {
    if (colours <= 2) return 1;
    if (colours <= 4) return 2;
    if (colours <= 16) return 4;
    return 8;
}

// One row packed at `kDepth` bits a pixel, leftmost pixel in the high bits, as PNG stores
// them.  Whole bytes are put together a pixel at a time with shifts the compiler knows; only a
// short last byte takes its pixels one by one.
template <int kDepth>
void packRow(const std::uint8_t* pixels, int width, std::uint8_t* row) {
    constexpr int kPerByte = 8 / kDepth;
    const int whole = width / kPerByte;
    for (int i = 0; i < whole; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < kPerByte; ++k) byte = (byte << kDepth) | pixels[i * kPerByte + k];
        row[i] = static_cast<std::uint8_t>(byte);
    }
    for (int x = whole * kPerByte; x < width; ++x)
        row[whole] |= static_cast<std::uint8_t>(pixels[x] << (8 - kDepth * (x % kPerByte + 1)));
}

// The rows packed at that depth.
std::vector<std::uint8_t> packedRows(const pc::IndexedFrame& frame, int depth,
                                     std::size_t rowBytes) {
    std::vector<std::uint8_t> packed(rowBytes * frame.height, 0);
    const auto pack = depth == 1   ? packRow<1>
                      : depth == 2 ? packRow<2>
                      : depth == 4 ? packRow<4>
                                   : packRow<8>;
    for (int y = 0; y < frame.height; ++y)
        pack(frame.indices.data() + static_cast<std::size_t>(y) * frame.width, frame.width,
             packed.data() + rowBytes * y);
    return packed;
}

struct Encoding {
    std::vector<std::uint8_t>* bytes;
    char message[200];
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
    encoding->bytes->insert(encoding->bytes->end(), data, data + length);
}

void keepMessage(png_structp png, png_const_charp message) {
    auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
    std::snprintf(encoding->message, sizeof encoding->message, "%s", message);
    png_longjmp(png, 1);
}

// libpng reports errors by a long jump back here, so this function holds nothing that needs
// its destructor run: the caller owns every buffer.
bool encode(const pc::IndexedFrame& frame, int depth, const png_color* palette, png_bytepp rows,
            Encoding& encoding) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, keepMessage, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoding, appendBytes, nullptr);
    // A screen is large areas of one colour: the fastest level compresses it nearly as well.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
                 static_cast<png_uint_32>(frame.height), depth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_PLTE(png, info, palette, frame.colours);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::string> writePng(const pc::IndexedFrame& frame,
                                    const std::filesystem::path& file) {
    const int depth = bitDepthFor(frame.colours);
    const std::size_t rowBytes = (static_cast<std::size_t>(frame.width) * depth + 7) / 8;
    std::vector<std::uint8_t> packed = packedRows(frame, depth, rowBytes);
    std::vector<png_bytep> rows;
    for (int y = 0; y < frame.height; ++y) rows.push_back(packed.data() + rowBytes * y);
    std::vector<png_color> palette;
    for (int i = 0; i < frame.colours; ++i) {
        const pc::Rgb colour = frame.palette.at(i);
        palette.push_back({colour.r, colour.g, colour.b});
    }

    // Encoded in memory first, so the file is only replaced once the whole picture is there.
    std::vector<std::uint8_t> encoded;
    Encoding encoding{&encoded, "out of memory"};
    if (!encode(frame, depth, palette.data(), rows.data(), encoding))
        return file.string() + ": cannot write the PNG file (" + encoding.message + ")";
    try {
        // A picture of the screen is made again at will: it need not wait for the disk.
        pc::saveFile(
            file, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()),
            pc::OutputFile::Durability::kUnsynced);
    } catch (const pc::DosError& error) {
        return file.string() + ": cannot write the PNG file (error " +
               std::to_string(error.number()) + ")";
    }
    return std::nullopt;
}

}  // namespace kv
