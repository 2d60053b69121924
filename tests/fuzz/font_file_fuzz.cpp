#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fontpr/fonts/font_files.h"
#include "pc/core/dos_error.h"
#include "pc/display/display.h"
#include "pc/raster/graphics.h"

// Any bytes read as a bitmap font give at most 512 words that its own text gives back (or
// overflow), and
// read as a stroke font give strings that the turtle draws or refuses with error 5, never
// reaching past the screen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const kv::BitmapFontRead bitmap = kv::readBitmapFont(text);
        if (bitmap.words < 0 || bitmap.words > kv::kBitmapFontWords) __builtin_trap();
        if (kv::readBitmapFont(kv::bitmapFontText(bitmap.glyphs)).glyphs != bitmap.glyphs) {
            __builtin_trap();
        }
    } catch (const kv::pc::DosError& error) {
        if (error.number() != kv::pc::err::kOverflow) __builtin_trap();
    }

    const kv::StrokeFont strokes = kv::readStrokeFont(text);
    if (kv::readStrokeFont(kv::strokeFontText(strokes)) != strokes) __builtin_trap();
    kv::pc::Display display(kv::pc::ScreenMode::kCga640);
    kv::pc::Graphics graphics(display);
    graphics.turtle().scale = 36;
    for (const std::string& commands : strokes) {
        graphics.setLastPoint(320, 100);
        try {
            graphics.draw(commands);
        } catch (const kv::pc::DosError& error) {
            if (error.number() != kv::pc::err::kIllegalFunctionCall) __builtin_trap();
        }
    }
    return 0;
}
