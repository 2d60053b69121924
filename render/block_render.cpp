/*
 * Turns the text of a captured screen block back into an indexed frame. The lines are parsed into
 * words, the screen mode is picked by comparing their count with what each candidate mode would
 * need, and the block is then drawn on a display of that mode and its rectangle cut out of the
 * frame. The mode has to be settled before the words can be unpacked, since it decides how the
 * width word is read. A bad line, a missing size or a size that fits no screen comes back as
 * Damage.
 */
#include "render/block_render.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/raster/graphics.h"
#include "pc/raster/image.h"

namespace kv::render {

namespace {

// The most words a block of the largest screen holds, and then some: longer is not a block.
constexpr std::size_t kMostWords = 64000;

struct ScreenGuess {
    pc::ScreenMode mode;
    double areaPerWord;
    int bitsPerPixel;  // what the width word counts on CGA
};

// The order settles ties: the search changes its choice only for a strictly smaller distance, so
// the earlier entry wins.
constexpr ScreenGuess kScreens[] = {{pc::ScreenMode::kEga640, 1, 0},
                                    {pc::ScreenMode::kCga640, 14, 1},
                                    {pc::ScreenMode::kCga320, 7, 2}};

// Blank lines give no word but are still counted, so the line number in `problem` matches the
// file.
std::optional<std::vector<std::int16_t>> wordsOf(std::string_view text, std::string& problem) {
    std::vector<std::int16_t> words;
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!item.empty() && (item.back() == '\r' || item.back() == ' ')) item.remove_suffix(1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        if (item.empty()) continue;
        int value = 0;
        const auto [at, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (error != std::errc() || at != item.data() + item.size() || value < -32768 ||
            value > 32767) {
            problem = "line " + std::to_string(line) +
                      " is not a word (a whole number from -32768 to 32767)";
            return std::nullopt;
        }
        if (words.size() == kMostWords) {
            problem = "it holds more words than any block";
            return std::nullopt;
        }
        words.push_back(static_cast<std::int16_t>(value));
    }
    return words;
}

}  // namespace

Decoded<Rendering> renderBlockFile(std::string_view text) {
    std::string problem;
    const auto words = wordsOf(text, problem);
    if (!words) return Damage{"the block file is damaged: " + problem};
    if (words->size() < 2) return Damage{"the block file is damaged: it has no width and height"};

    // The screen whose word count for this width and height comes nearest the file's.
    const ScreenGuess* best = nullptr;
    double bestDistance = 0;
    for (const ScreenGuess& screen : kScreens) {
        const int bits = static_cast<std::uint16_t>((*words)[0]);
        const int width = screen.bitsPerPixel == 0 ? bits : bits / screen.bitsPerPixel;
        const int height = static_cast<std::uint16_t>((*words)[1]);
        const double area = static_cast<double>(std::max(width - 1, 0)) * std::max(height - 1, 0);
        // Take 554 words that start 160, 50. EGA expects 159 * 49 + 1 = 7792 words and 640 CGA
        // 558; for 320 CGA the 160 bits are 80 pixels, which gives 79 * 49 / 7 + 1 = 554, so that
        // screen is taken.
        const double distance = std::abs(std::round(area / screen.areaPerWord) + 1 -
                                         static_cast<double>(words->size()));
        if (!best || distance < bestDistance) {
            best = &screen;
            bestDistance = distance;
        }
    }
    try {
        const pc::Image image = pc::Image::fromWords(best->mode, *words);
        if (image.width() <= 0 || image.height() <= 0) {
            return Damage{"the block file is damaged: its width or height is 0"};
        }
        pc::Display display(best->mode);
        pc::Graphics(display).put(0, 0, image, pc::PutRule::kReplace);
        pc::IndexedFrame screen = display.frame();
        // Copying the whole frame keeps its other members; only the size and the pixels are
        // replaced.
        pc::IndexedFrame block = screen;
        block.width = image.width();
        block.height = image.height();
        block.indices.clear();
        for (int y = 0; y < image.height(); ++y) {
            const auto row = screen.indices.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
            block.indices.insert(block.indices.end(), row, row + image.width());
        }
        return Rendering{std::move(block), {}};
    } catch (const pc::DosError&) {
        return Damage{"the block file is damaged: its width and height do not fit any screen"};
    }
}

}  // namespace kv::render
