#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "render/decoded.h"
#include "render/hpgl_plot.h"

namespace kv::render {

// What a file holds, as far as rendering goes.
enum class FileKind {
    kEpsonStream,
    kPclStream,
    kHpgl,
    kCgaPicture,
    kEgaColourPlane,  // one of the four files of a colour EGA picture
    kEgaMonochrome,
    kBlock,
    kFont,
    kUnknown,
};

// Tells the kind from the bytes where they show it (the picture header, the escape sequences
// of the printers and the plotter) and else from the extension (.KVB, .KVF, .KVG, .PLT, .HPGL).
FileKind kindOf(const std::filesystem::path& file, std::string_view bytes);

// A file rendered: a raster picture, or a plot, which can be drawn or written as SVG.
using RenderedFile = std::variant<Rendering, Plot>;

// Which CGA mode a CGA picture was drawn in, when the user knows.
enum class CgaMode { kByName, k320, k640 };

// Reads and renders one file.  A colour EGA picture is read from all four of its plane files
// beside `file` (names matched without regard to case, as is `file` itself when no file has its
// exact name), whichever of them is named.  A CGA
// picture is drawn in `cga`; by its name, as the drawing program loads one, it is 640 × 200
// when the name begins with H and 320 × 200 otherwise.
Decoded<RenderedFile> renderFile(const std::filesystem::path& file, CgaMode cga = CgaMode::kByName);

// The files of `folder` worth rendering, in name order, each colour EGA picture once (by its
// first plane file found).
std::vector<std::filesystem::path> renderableFiles(const std::filesystem::path& folder);

}  // namespace kv::render
