#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/common/key_script.h"

// Any bytes are a key script the reader must refuse or read, never crash on; a script it
// reads must have no error and one it refuses must say where.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::ParsedKeyScript parsed =
        kv::parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok() && (parsed.line < 1 || parsed.column < 1 || !parsed.events.empty())) {
        __builtin_trap();
    }
    return 0;
}
