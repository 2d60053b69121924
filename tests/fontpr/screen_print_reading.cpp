/*
 * Takes a printed Epson stream apart in two separate ways. One checks the raw bytes against a
 * fixed strip layout and returns views of them; the other has the render decoder draw the page,
 * which screenOnPage then turns back into the screen's orientation.
 */
#include "tests/fontpr/screen_print_reading.h"

#include <gtest/gtest.h>

#include "render/epson_stream.h"

namespace kv::test {

// The strips and the rest are views into the caller's stream, so its bytes must outlive the
// result.
PrintedStrips cutIntoStrips(std::string_view stream, char command, int columns) {
    constexpr std::string_view kLineSpacing = "\x1b\x33\x18";
    const std::string header{'\x1b', command, static_cast<char>(columns % 256),
                             static_cast<char>(columns / 256)};
    PrintedStrips strips{{}, stream};
    if (!strips.rest.starts_with(kLineSpacing)) return strips;
    strips.rest.remove_prefix(kLineSpacing.size());
    // Four header bytes, the columns and CR LF: 640 columns make strips of 646 bytes, with 128 and
    // 2 as the count bytes.
    const std::size_t stripBytes = header.size() + static_cast<std::size_t>(columns) + 2;
    while (strips.rest.size() >= stripBytes && strips.rest.starts_with(header) &&
           strips.rest.substr(stripBytes - 2, 2) == "\r\n") {
        strips.columns.push_back(
            strips.rest.substr(header.size(), static_cast<std::size_t>(columns)));
        strips.rest.remove_prefix(stripBytes);
    }
    return strips;
}

pc::IndexedFrame printedPage(std::string_view stream) {
    const render::Decoded<render::Rendering> decoded = render::decodeEpsonStream(stream);
    if (const auto* damage = std::get_if<render::Damage>(&decoded)) {
        ADD_FAILURE() << damage->message;
        return {};
    }
    const render::Rendering& page = std::get<render::Rendering>(decoded);
    for (const auto& [command, count] : page.unknown.counts()) {
        ADD_FAILURE() << command << " (" << count << " times)";
    }
    return page.frame;
}

std::vector<bool> screenOnPage(const pc::IndexedFrame& page, int width, int height, int repeats,
                               int repeat) {
    std::vector<bool> screen(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int across = (height - 1 - y) * repeats + repeat;
        for (int x = 0; x < width && x < page.height && across < page.width; ++x) {
            screen[static_cast<std::size_t>(y) * width + x] =
                page.indices[static_cast<std::size_t>(x) * page.width + across] != 0;
        }
    }
    return screen;
}

}  // namespace kv::test
