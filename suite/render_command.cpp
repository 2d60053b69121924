/*
 * Draws the options' source file, or the renderable files of a source folder, into picture files.
 * Decoding yields either damage or a plot or pixel rendering; skipped commands are then listed and
 * the picture is written as PNG or SVG. Writing hands a problem back as text, renderOne prints it
 * and turns the outcome into 0 or 1, and a folder run keeps the worst of these.
 */
#include "suite/render_command.h"

#include <fstream>

#include "frontend/common/png_writer.h"
#include "render/file_render.h"
#include "render/plot_picture.h"

namespace kv {

namespace {

void listUnknown(const std::filesystem::path& file, const render::UnknownCommands& unknown,
                 std::ostream& err) {
    if (unknown.empty()) return;
    err << "kelvantor: " << file.string() << ": skipped:";
    for (const auto& [name, count] : unknown.counts()) {
        err << " " << name;
        if (count > 1) err << " (" << count << " times)";
        err << ";";
    }
    err << "\n";
}

bool wantsSvg(const std::filesystem::path& out) {
    std::string extension = out.extension().string();
    // tolower is undefined for negative values other than EOF, so a char that may be signed goes
    // through unsigned char first.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".svg";
}

// Writes one rendered file; a message when it cannot be written as asked.
std::optional<std::string> write(const render::RenderedFile& rendered,
                                 const std::filesystem::path& out) {
    if (const auto* plot = std::get_if<render::Plot>(&rendered)) {
        if (!wantsSvg(out)) return writePng(render::rasterisePlot(*plot), out);
        std::ofstream file(out, std::ios::binary);
        file << render::plotToSvg(*plot);
        // Flushing pushes buffered bytes out before the check, and a failed open leaves the stream
        // failed too, so this one test covers both.
        if (!file.flush()) return out.string() + " cannot be written";
        return std::nullopt;
    }
    if (wantsSvg(out)) return "only an HP-GL plot can be written as SVG; use a .png name";
    return writePng(std::get<render::Rendering>(rendered).frame, out);
}

const render::UnknownCommands& unknownOf(const render::RenderedFile& rendered) {
    if (const auto* plot = std::get_if<render::Plot>(&rendered)) return plot->unknown;
    return std::get<render::Rendering>(rendered).unknown;
}

// 0 drawn, 1 failed; `skipUnknownKind` passes over files that are not the suite's quietly.
int renderOne(const std::filesystem::path& file, const std::filesystem::path& out,
              render::CgaMode cga, bool skipUnknownKind, std::ostream& err) {
    const auto decoded = render::renderFile(file, cga);
    if (const auto* damage = std::get_if<render::Damage>(&decoded)) {
        if (skipUnknownKind && damage->unknownKind) return 0;
        err << "kelvantor: " << damage->message << "\n";
        return 1;
    }
    const auto& rendered = std::get<render::RenderedFile>(decoded);
    listUnknown(file, unknownOf(rendered), err);
    if (auto problem = write(rendered, out)) {
        err << "kelvantor: " << *problem << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// A stored resolution wins over the screen option: with storedResolution set, the mode is kByName
// even if the screen is kCga640.
int renderFromCommandLine(const Options& options, std::ostream& err) {
    // --screen cga320 or cga640 says which mode CGA pictures were drawn in.
    const render::CgaMode cga = options.storedResolution ? render::CgaMode::kByName
                                : options.screen == pc::ScreenMode::kCga640 ? render::CgaMode::k640
                                : options.screen == pc::ScreenMode::kCga320
                                    ? render::CgaMode::k320
                                    : render::CgaMode::kByName;
    std::error_code error;
    // The error_code overload returns false rather than throwing, so a source that does not exist
    // takes the single-file path.
    if (!std::filesystem::is_directory(options.renderSource, error)) {
        return renderOne(options.renderSource, options.renderOut, cga, false, err);
    }
    std::filesystem::create_directories(options.renderOut, error);
    if (!std::filesystem::is_directory(options.renderOut, error)) {
        err << "kelvantor: " << options.renderOut.string() << " is not a folder that can be made\n";
        return 1;
    }
    int status = 0;
    for (const auto& file : render::renderableFiles(options.renderSource)) {
        // The suffix is added to the whole name, so A.GEM becomes A.GEM.png and files that differ
        // only in extension stay apart; plots come out as PNG here too.
        const std::filesystem::path out = options.renderOut / (file.filename().string() + ".png");
        status = std::max(status, renderOne(file, out, cga, true, err));
    }
    return status;
}

}  // namespace kv
