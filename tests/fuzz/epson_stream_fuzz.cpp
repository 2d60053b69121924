#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/epson_stream.h"
#include "tests/fuzz/render_checks.h"

// Any bytes are a dot-matrix printer stream that draws or is damaged, never more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::render::fuzz::checkDecoded(
        kv::render::decodeEpsonStream({reinterpret_cast<const char*>(data), size}));
    return 0;
}
