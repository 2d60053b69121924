/*
 * Gives GoogleTest readable text for keys and script events in failed comparisons. Each PrintTo
 * stands in the namespace of its argument's type, because GoogleTest finds it by
 * argument-dependent lookup.
 */
#pragma once

#include <ostream>

#include "frontend/common/key_script.h"

// Readable failure messages for script events.
namespace kv {
namespace pc {
inline void PrintTo(const Key& key, std::ostream* out) {
    *out << "Key{" << int(key.code) << ", " << int(key.scan) << "}";
}
}  // namespace pc

inline void PrintTo(const MouseMove& move, std::ostream* out) {
    *out << "{Mouse " << move.x << "," << move.y << "}";
}
inline void PrintTo(const MouseClick& click, std::ostream* out) {
    *out << (click.button == 0 ? "{Click}" : "{RClick}");
}
inline void PrintTo(const Screenshot& shot, std::ostream* out) {
    *out << "{Shot " << shot.file.string() << "}";
}
}  // namespace kv
