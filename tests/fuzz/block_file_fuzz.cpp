#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/block_render.h"
#include "tests/fuzz/render_checks.h"

// Any text is a block file that draws or is damaged, never more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::render::fuzz::checkDecoded(
        kv::render::renderBlockFile({reinterpret_cast<const char*>(data), size}));
    return 0;
}
