// Build-time tool: writes the display adapter's code page 437 character set, 8x8 and 8x14,
// as a C++ source file, converted from Debian's console-data fonts.
//
//   embed_character_set OUT.cpp CP437.sfm.gz CP850.sfm.gz
//                       CP865-8x8.psf.gz CP850-8x8.psf.gz CP865-8x14.psf.gz CP850-8x14.psf.gz
//
// console-data has no font in plain code page 437 order in these sizes.  Its cp865 fonts come
// closest: code page 865 is 437 except for three codes, which are taken from the cp850 font
// of the same size and family, found through the Unicode maps.  The result is then checked
// against the cp850 font: every Latin-1 and box-drawing character the two code pages share
// must have the same glyph, so a package whose fonts are not what this tool expects stops
// the build.  (The cp850 map places some Greek and mathematical signs only approximately,
// so those are not compared.)

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Glyph = std::vector<std::uint8_t>;  // one byte a pixel row, top first, high bit leftmost
using GlyphTable = std::array<Glyph, 256>;
// A screen-font map: for each glyph position the Unicode characters it shows, best first.
using UnicodeMap = std::map<int, std::vector<char32_t>>;

// Where code page 865 differs from 437 (cent, yen and right guillemet in 437).
constexpr std::array<int, 3> kCodesNotIn865{0x9B, 0x9D, 0xAF};

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

Bytes readGzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) fail("cannot open " + path);
    Bytes bytes;
    std::array<std::uint8_t, 4096> chunk{};
    int got = 0;
    while ((got = gzread(file, chunk.data(), chunk.size())) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    const bool failed = got < 0;
    gzclose(file);
    if (failed) fail("cannot decompress " + path);
    return bytes;
}

// A version 1 PC screen font: magic 0x36 0x04, mode, bytes a glyph, then the glyphs.  Only
// 256-glyph fonts of the expected height are accepted.
GlyphTable readPsf1(const std::string& path, int height) {
    const Bytes bytes = readGzip(path);
    if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04)
        fail(path + " is not a PSF1 font");
    if ((bytes[2] & 0x01) != 0) fail(path + " has 512 glyphs; 256 expected");
    if (bytes[3] != height) fail(path + " is not " + std::to_string(height) + " pixels high");
    if (bytes.size() < 4 + 256 * static_cast<std::size_t>(height)) fail(path + " is truncated");
    GlyphTable glyphs;
    for (int code = 0; code < 256; ++code) {
        const auto first = bytes.begin() + 4 + code * height;
        glyphs[code].assign(first, first + height);
    }
    return glyphs;
}

// Lines "0xNN U+XXXX U+YYYY ..." with "#" comments; anything else stops the build, so that a
// changed file format is noticed rather than half read.
UnicodeMap readScreenFontMap(const std::string& path) {
    const Bytes bytes = readGzip(path);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    UnicodeMap map;
    std::string line;
    while (std::getline(text, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string position;
        if (!(words >> position)) continue;
        std::size_t used = 0;
        const int code = std::stoi(position, &used, 16);
        if (used != position.size() || code < 0 || code > 255) fail(path + ": bad line " + line);
        std::string unicode;
        while (words >> unicode) {
            if (unicode.rfind("U+", 0) != 0) fail(path + ": bad line " + line);
            map[code].push_back(static_cast<char32_t>(std::stoul(unicode.substr(2), nullptr, 16)));
        }
    }
    if (map.size() != 256) fail(path + " does not map all 256 positions");
    return map;
}

bool comparable(char32_t character) {
    return character < 0x100 || (character >= 0x2500 && character < 0x2600);
}

// The position whose first (preferred) character is `character`, or -1.
int positionOf(const UnicodeMap& map, char32_t character) {
    for (const auto& [code, characters] : map) {
        if (characters.front() == character) return code;
    }
    return -1;
}

GlyphTable assembleCp437(const std::string& cp865Path, const std::string& cp850Path,
                         const UnicodeMap& cp437, const UnicodeMap& cp850, int height) {
    GlyphTable glyphs = readPsf1(cp865Path, height);
    const GlyphTable cp850Glyphs = readPsf1(cp850Path, height);
    for (int code : kCodesNotIn865) {
        const int position = positionOf(cp850, cp437.at(code).front());
        if (position < 0) fail(cp850Path + " lacks the character of code " + std::to_string(code));
        glyphs[code] = cp850Glyphs[position];
    }
    int checked = 0;
    for (int code = 0; code < 256; ++code) {
        const char32_t character = cp437.at(code).front();
        const int position = comparable(character) ? positionOf(cp850, character) : -1;
        if (position < 0) continue;
        if (glyphs[code] != cp850Glyphs[position]) {
            fail(cp865Path + ": code " + std::to_string(code) + " is not the code page 437 glyph");
        }
        ++checked;
    }
    if (checked < 160) fail(cp850Path + " shares too few characters to check the order");
    return glyphs;
}

void writeTable(std::ostream& out, const std::string& name, const GlyphTable& glyphs, int height) {
    out << "const std::array<std::uint8_t, " << 256 * height << "> " << name << "{\n";
    for (int code = 0; code < 256; ++code) {
        out << "    ";
        for (std::uint8_t row : glyphs[code]) {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%02X,", row);
            out << hex.data();
        }
        out << "  // " << code << "\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: %s OUT.cpp CP437.sfm.gz CP850.sfm.gz CP865-8x8.psf.gz "
                     "CP850-8x8.psf.gz CP865-8x14.psf.gz CP850-8x14.psf.gz\n",
                     argv[0]);
        return 2;
    }
    try {
        const UnicodeMap cp437 = readScreenFontMap(argv[2]);
        const UnicodeMap cp850 = readScreenFontMap(argv[3]);
        const GlyphTable cells8 = assembleCp437(argv[4], argv[5], cp437, cp850, 8);
        const GlyphTable cells14 = assembleCp437(argv[6], argv[7], cp437, cp850, 14);

        std::ostringstream out;
        out << "// Generated at build time by tools/embed_character_set.cpp from console-data.\n"
               "// Do not edit.\n\n"
               "#include \"pc/text/adapter_font.h\"\n\n"
               "namespace kv::pc {\n\n";
        writeTable(out, "kAdapterFont8x8", cells8, 8);
        writeTable(out, "kAdapterFont8x14", cells14, 14);
        out << "}  // namespace kv::pc\n";

        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file.flush()) fail(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "embed_character_set: %s\n", error.what());
        return 1;
    }
    return 0;
}
