#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pc/core/dos_error.h"
#include "shared/patterns/fill_patterns.h"
#include "tests/fuzz/typing_front_end.h"

namespace {

using kv::fuzz::check;

// A file either reads whole, every pattern within the rows its adapter's tile can hold, or
// is refused with "input past end" or "illegal function call": never half read.
void checkPatterns(std::string_view text, bool ega) {
    kv::FillPatterns patterns;
    try {
        patterns = ega ? kv::parseEgaPatterns(text) : kv::parseCgaPatterns(text);
    } catch (const kv::pc::DosError& error) {
        check(error.number() == kv::pc::err::kInputPastEnd ||
              error.number() == kv::pc::err::kIllegalFunctionCall);
        return;
    }
    check(patterns.ega == ega);
    const kv::pc::ScreenMode mode = ega ? kv::pc::ScreenMode::kEga640 : kv::pc::ScreenMode::kCga320;
    for (int index = 0; index < kv::kPatternCount; ++index) {
        const kv::FillPattern& pattern = patterns.patterns[static_cast<std::size_t>(index)];
        check(pattern.rows >= 1 && pattern.rows <= 8);
        for (int colour = 0; colour <= (ega ? 15 : 3); ++colour) {
            const std::size_t bytes = kv::patternTileBytes(patterns, index, colour).size();
            check(bytes == (ega ? 32U : static_cast<std::size_t>(pattern.rows)));
            kv::patternTile(patterns, index, colour, mode);
        }
    }
}

}  // namespace

// Any bytes are a pattern file of either adapter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kv::fuzz::bytesOf(data, size);
    checkPatterns(text, false);
    checkPatterns(text, true);
    return 0;
}
