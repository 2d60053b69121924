#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/hpgl_plot.h"
#include "render/plot_picture.h"
#include "tests/fuzz/render_checks.h"

// Any text is an HP-GL plot that draws, as a picture and as SVG, or is damaged, never more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = kv::render::decodeHpgl({reinterpret_cast<const char*>(data), size});
    if (auto* damage = std::get_if<kv::render::Damage>(&decoded)) {
        if (damage->message.empty()) __builtin_trap();
        return 0;
    }
    auto& plot = std::get<kv::render::Plot>(decoded);
    kv::render::fuzz::checkDecoded(kv::render::Rendering{kv::render::rasterisePlot(plot), {}});
    if (!kv::render::plotToSvg(plot).ends_with("</svg>\n")) __builtin_trap();
    return 0;
}
