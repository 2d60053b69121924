/*
 * Finds a named file, decides what it holds and passes its bytes to the matching decoder.
 * renderFile() settles the real name on disk, reads the file whole, lets kindOf() choose the
 * decoder, and turns the decoder's own result type into the common one; failures come back as
 * Damage with the file name in the message. A colour EGA picture is spread over several files, so
 * its other planes are looked up beside the named one. renderableFiles() lists a folder and counts
 * such a set of planes as one picture.
 */
#include "render/file_render.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>

#include "render/block_render.h"
#include "render/epson_stream.h"
#include "render/font_specimen.h"
#include "render/pcl_stream.h"
#include "render/picture_render.h"

namespace kv::render {

namespace {

// No printer stream or plot of the suite comes near this; a larger file is not one of them.
constexpr std::uintmax_t kLargestFile = 32u << 20;
constexpr std::uint8_t kEsc = 27;
// The position here is the plane's index in planeFiles() and in the array given to
// renderEgaPicture(), so the order matters.
constexpr std::array<std::string_view, 4> kPlaneExtensions{".GEB", ".GEG", ".GER", ".GEI"};

std::string upper(std::string text) {
    // toupper() is undefined for most negative values, which a plain char above 127 may be, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string extensionOf(const std::filesystem::path& file) {
    return upper(file.extension().string());
}

std::optional<std::string> readWhole(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = file.string() + ": no such file";
        return std::nullopt;
    }
    // file_size() returns the largest possible value when it fails, so a file of unknown size is
    // refused here too.
    if (std::filesystem::file_size(file, error) > kLargestFile) {
        problem = file.string() + ": too large for any print, plot or picture of the suite";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit, and is caught here.
    if (!in.good() && !in.eof()) {
        problem = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
}

bool looksLikeHpgl(std::string_view bytes) {
    for (std::string_view mnemonic : {"IN;", "PD", "PA", "PU", "SP"}) {
        if (bytes.find(mnemonic) != std::string_view::npos) return true;
    }
    return false;
}

// The plane files beside `file` with the same base name, matched without regard to case.
std::array<std::optional<std::filesystem::path>, 4> planeFiles(const std::filesystem::path& file) {
    std::array<std::optional<std::filesystem::path>, 4> planes;
    const std::string stem = upper(file.stem().string());
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (upper(entry.path().stem().string()) != stem) continue;
        const auto at =
            std::find(kPlaneExtensions.begin(), kPlaneExtensions.end(), extensionOf(entry.path()));
        if (at != kPlaneExtensions.end()) planes[at - kPlaneExtensions.begin()] = entry.path();
    }
    return planes;
}

// The file itself, or when there is none of that exact name, the one whose name differs only
// in case: the suite's files have DOS names, which a user types in either case.
std::filesystem::path withNameFound(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return file;
    const std::string wanted = upper(file.filename().string());
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (upper(entry.path().filename().string()) == wanted) return entry.path();
    }
    // Nothing matched: the name goes back as it was given, so that readWhole() reports it missing
    // in that spelling.
    return file;
}

template <class T>
Decoded<RenderedFile> widen(Decoded<T> decoded) {
    if (auto* damage = std::get_if<Damage>(&decoded)) return *damage;
    return RenderedFile{std::move(std::get<T>(decoded))};
}

}  // namespace

FileKind kindOf(const std::filesystem::path& file, std::string_view bytes) {
    const std::string extension = extensionOf(file);
    // The header byte outranks the extension: a .KVG file that starts with it is still taken as a
    // picture. CGA is what remains once the EGA extensions are ruled out.
    if (!bytes.empty() && static_cast<std::uint8_t>(bytes[0]) == 0xFD) {
        if (extension == ".GEM") return FileKind::kEgaMonochrome;
        if (std::find(kPlaneExtensions.begin(), kPlaneExtensions.end(), extension) !=
            kPlaneExtensions.end()) {
            return FileKind::kEgaColourPlane;
        }
        return FileKind::kCgaPicture;
    }
    if (extension == ".KVB") return FileKind::kBlock;
    if (extension == ".KVF") return FileKind::kFont;
    if (extension == ".KVG" || extension == ".PLT" || extension == ".HPGL" || extension == ".HGL") {
        return FileKind::kHpgl;
    }
    // Only the first ESC decides, and it needs a byte after it. It is searched for, not expected
    // at the start, since a print can open with plain text.
    if (const std::size_t escape = bytes.find(static_cast<char>(kEsc));
        escape != std::string_view::npos && escape + 1 < bytes.size()) {
        const char command = bytes[escape + 1];
        if (command == '.') return FileKind::kHpgl;
        // Both printer languages use ESC *. PCL follows it with a lower-case letter, such as t
        // (116), while an Epson mode number is small, such as 33, so 96 parts them.
        const bool pclGroup = escape + 2 < bytes.size() && bytes[escape + 2] >= 96;
        if (command == 'E' || command == '&' || command == '(' || command == ')' ||
            (command == '*' && pclGroup)) {
            return FileKind::kPclStream;
        }
        return FileKind::kEpsonStream;
    }
    // Tried last, because two letters like PA also occur in ordinary text, such as PAGE.
    if (looksLikeHpgl(bytes)) return FileKind::kHpgl;
    return FileKind::kUnknown;
}

Decoded<RenderedFile> renderFile(const std::filesystem::path& named, CgaMode cga) {
    const std::filesystem::path file = withNameFound(named);
    std::string problem;
    const std::optional<std::string> bytes = readWhole(file, problem);
    if (!bytes) return Damage{problem};
    // Meant for decoder messages, which lack the file name; those of readWhole() already carry it
    // and are returned as they are.
    auto withName = [&](Decoded<RenderedFile> decoded) -> Decoded<RenderedFile> {
        if (auto* damage = std::get_if<Damage>(&decoded))
            damage->message = file.string() + ": " + damage->message;
        return decoded;
    };
    switch (kindOf(file, *bytes)) {
        case FileKind::kEpsonStream: return withName(widen(decodeEpsonStream(*bytes)));
        case FileKind::kPclStream: return withName(widen(decodePclStream(*bytes)));
        case FileKind::kHpgl: return withName(widen(decodeHpgl(*bytes)));
        case FileKind::kCgaPicture: {
            const bool high = cga == CgaMode::kByName
                                  ? upper(file.filename().string()).starts_with("H")
                                  : cga == CgaMode::k640;
            return withName(widen(renderCgaPicture(*bytes, high)));
        }
        case FileKind::kEgaMonochrome: return withName(widen(renderMonochromeEgaPicture(*bytes)));
        case FileKind::kEgaColourPlane: {
            std::array<std::optional<std::string>, 4> planes;
            const auto files = planeFiles(file);
            for (std::size_t plane = 0; plane < planes.size(); ++plane) {
                // A missing plane stays empty and is passed on that way, but one that exists and
                // cannot be read ends the whole picture.
                if (!files[plane]) continue;
                planes[plane] = readWhole(*files[plane], problem);
                if (!planes[plane]) return Damage{problem};
            }
            return withName(widen(renderEgaPicture(planes)));
        }
        case FileKind::kBlock: return withName(widen(renderBlockFile(*bytes)));
        case FileKind::kFont: return withName(widen(renderFontSpecimen(*bytes)));
        case FileKind::kUnknown: break;
    }
    // The true sets unknownKind, which lets a caller tell a foreign file from a damaged one.
    return Damage{file.string() + ": not a print, plot, picture, block or font file of the suite",
                  true};
}

std::vector<std::filesystem::path> renderableFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting gives a stable list and must come before the choice
    // below, which keeps the first plane file it meets.
    std::sort(files.begin(), files.end());
    std::vector<std::filesystem::path> chosen;
    std::set<std::string> pictures;
    for (const auto& file : files) {
        const std::string extension = extensionOf(file);
        // insert() runs for plane files only, so CHART.GEB drops a later CHART.GER, while
        // CHART.KVB is kept on its own.
        if (std::find(kPlaneExtensions.begin(), kPlaneExtensions.end(), extension) !=
                kPlaneExtensions.end() &&
            !pictures.insert(upper(file.stem().string())).second) {
            continue;
        }
        chosen.push_back(file);
    }
    return chosen;
}

}  // namespace kv::render
