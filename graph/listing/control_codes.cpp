/*
 * Turns typed printer codes into raw bytes in one left-to-right scan. Each pass of the loop takes
 * a separator, a quoted text or a number, and the first bad item gives up the whole result.
 */
#include <cctype>

#include "graph/listing/listing_texts.h"

namespace kv {

namespace {

bool isSeparator(char c) { return c == ',' || c == ' '; }

}  // namespace

std::optional<std::string> controlCodeBytes(std::string_view typed) {
    std::string bytes;
    std::size_t at = 0;
    while (at < typed.size()) {
        if (isSeparator(typed[at])) {
            ++at;
        } else if (typed[at] == '"') {
            const std::size_t close = typed.find('"', at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            bytes.append(typed.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            int value = 0;
            const std::size_t start = at;
            // Stopping once the value passes 255 keeps a long run of digits from overflowing int:
            // 99999 stops at 999 and is refused below.
            while (at < typed.size() && std::isdigit(static_cast<unsigned char>(typed[at])) &&
                   value <= 255) {
                value = value * 10 + (typed[at++] - '0');
            }
            const bool itemEnds = at == typed.size() || isSeparator(typed[at]);
            if (at == start || !itemEnds || value > 255) return std::nullopt;
            bytes.push_back(static_cast<char>(value));
        }
    }
    return bytes;
}

}  // namespace kv
