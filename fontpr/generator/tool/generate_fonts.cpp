// Writes the font files the suite ships, FONT1.KVF to FONT7.KVF, into a folder: the bitmap
// fonts made from the adapter's character set, the stroke fonts from the Hershey fonts of
// Debian's hershey-fonts-data.
//
// Usage: kv_generate_fonts OUTPUT_FOLDER HERSHEY_FOLDER
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fontpr/fonts/font_files.h"
#include "fontpr/generator/bitmap_sets.h"
#include "fontpr/generator/stroke_fonts.h"
#include "pc/text/adapter_font.h"

namespace {

namespace fs = std::filesystem;
using namespace kv;

// Binary mode hands the parser the bytes as they are stored. A file that cannot be opened throws,
// and main turns that into exit code 1.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + " cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is overwritten. If the open fails, the insertion does nothing and the stream
// stays failed, so the single test after it catches that case too.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace

// Returns 2 for a wrong argument count, 1 after an exception and 0 on success. Files are written
// one at a time, so a failure leaves the earlier ones in the folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kv_generate_fonts OUTPUT_FOLDER HERSHEY_FOLDER\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        const fs::path hershey = argv[2];
        // Creates missing parent folders as well, and accepts a folder that is already there.
        fs::create_directories(out);
        const std::span<const std::uint8_t> adapter(pc::kAdapterFont8x8);
        writeText(out / fontFileName('1'), bitmapFontText(fontgen::boldSet(adapter)));
        writeText(out / fontFileName('2'), bitmapFontText(fontgen::italicSet(adapter)));
        writeText(out / fontFileName('3'), bitmapFontText(fontgen::outlineSet(adapter)));
        // Parsed once, because each stroke font in the loop below takes the same markers along
        // with its own letters.
        const auto markers = fontgen::parseHersheyFile(readText(hershey / fontgen::kMarkerFile));
        for (const fontgen::StrokeFontDesign& design : fontgen::kStrokeFontDesigns) {
            const auto letters = fontgen::parseHersheyFile(readText(hershey / design.hersheyFile));
            writeText(out / fontFileName(design.digit),
                      strokeFontText(fontgen::strokeFont(letters, markers, design.cell)));
        }
    } catch (const std::exception& error) {
        std::cerr << "kv_generate_fonts: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
