#include <benchmark/benchmark.h>

#include <string>

#include "pc/display/display.h"
#include "pc/text/text_screen.h"

namespace kv::pc {
namespace {

// What the tests and the headless front end do most: read every row of a full screen back.
void readFullScreen(benchmark::State& state, ScreenMode mode) {
    Display display(mode);
    TextScreen text(display);
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        text.locate(row, 1);
        text.print(std::string(static_cast<std::size_t>(text.columns() - 1),
                               static_cast<char>('A' + row % 26)));
    }
    for (auto _ : state)
        for (int row = 1; row <= TextScreen::kRows; ++row)
            benchmark::DoNotOptimize(text.rowText(row));
    state.SetItemsProcessed(state.iterations() * TextScreen::kRows * text.columns());
}
BENCHMARK_CAPTURE(readFullScreen, ega, ScreenMode::kEga640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFullScreen, cga320, ScreenMode::kCga320)->Unit(benchmark::kMillisecond);

// Printing line after line at the bottom, so that every line scrolls the screen.
void printAndScroll(benchmark::State& state, ScreenMode mode) {
    Display display(mode);
    TextScreen text(display);
    const std::string line(static_cast<std::size_t>(text.columns() - 1), 'x');
    text.locate(TextScreen::kRows, 1);
    for (auto _ : state) {
        text.print(line);
        text.newLine();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(printAndScroll, ega, ScreenMode::kEga640)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(printAndScroll, cga320, ScreenMode::kCga320)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv::pc
