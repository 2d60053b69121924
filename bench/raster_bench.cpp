#include <benchmark/benchmark.h>

#include "pc/display/display.h"
#include "pc/raster/graphics.h"

namespace kv::pc {
namespace {

// The worst case of a fill: the whole EGA screen is one region.
void floodFillWholeEgaScreen(benchmark::State& state) {
    Display display(ScreenMode::kEga640);
    Graphics graphics(display);
    int colour = 1;
    for (auto _ : state) {
        graphics.floodFill(320, 175, colour, 15);
        colour = colour % 14 + 1;  // a different paint each time, never the border
    }
    benchmark::DoNotOptimize(display.pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * display.width() * display.height());
}
BENCHMARK(floodFillWholeEgaScreen)->Unit(benchmark::kMillisecond);

// The same fill with a tile, which looks up a colour per pixel.
void tileFillWholeEgaScreen(benchmark::State& state) {
    Display display(ScreenMode::kEga640);
    Graphics graphics(display);
    const Tile tile{{{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}}};
    for (auto _ : state) graphics.floodFill(320, 175, tile, 15);
    benchmark::DoNotOptimize(display.pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * display.width() * display.height());
}
BENCHMARK(tileFillWholeEgaScreen)->Unit(benchmark::kMillisecond);

void copyFullEgaPage(benchmark::State& state) {
    Display display(ScreenMode::kEga640);
    Graphics graphics(display);
    graphics.filledEllipse(320, 175, 200, 9);
    for (auto _ : state) {
        display.copyPage(0, 1);
        display.copyPage(1, 0);
    }
    state.SetBytesProcessed(state.iterations() * 2 * 4 * Display::kEgaPageBytes);
}
BENCHMARK(copyFullEgaPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv::pc
