#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/font_specimen.h"
#include "tests/fuzz/render_checks.h"

// Any text is a font file whose specimen sheet draws or which is damaged, never more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::render::fuzz::checkDecoded(
        kv::render::renderFontSpecimen({reinterpret_cast<const char*>(data), size}));
    return 0;
}
