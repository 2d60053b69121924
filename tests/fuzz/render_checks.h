#pragma once

#include <variant>

#include "render/decoded.h"

namespace kv::render::fuzz {

// Whatever the bytes, a decoder gives a picture whose pixels are all there and all in its
// palette, or damage with words to show.
inline void checkDecoded(const Decoded<Rendering>& decoded) {
    if (const auto* damage = std::get_if<Damage>(&decoded)) {
        if (damage->message.empty()) __builtin_trap();
        return;
    }
    const pc::IndexedFrame& frame = std::get<Rendering>(decoded).frame;
    if (frame.width <= 0 || frame.height <= 0) __builtin_trap();
    if (frame.indices.size() != static_cast<std::size_t>(frame.width) * frame.height)
        __builtin_trap();
    for (auto index : frame.indices) {
        if (index >= frame.colours) __builtin_trap();
    }
}

}  // namespace kv::render::fuzz
