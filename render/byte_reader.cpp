/*
 * Names one byte for messages; a space is not shown as itself but as 0x20.
 */
#include "render/byte_reader.h"

#include <cstdio>

namespace kv::render {

std::string byteName(std::uint8_t byte) {
    if (byte > 32 && byte < 127) return std::string(1, static_cast<char>(byte));
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", byte);
    return hex;
}

}  // namespace kv::render
