#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "frontend/headless/headless_front_end.h"
#include "suite/run.h"
#include "suite/startup.h"

namespace kv {
namespace {

// A whole headless run of the suite as `kelvantor --headless` makes it: the start-up
// component, the first program's start screen, the key script, the end of the run.  The
// suite's directory is a fresh folder, so the first run writes the settings file and the
// others read it, as on a user's disk.
void headlessRun(benchmark::State& state, std::string_view keys) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kv-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Options options;
    options.headless = true;
    options.directory = folder;
    ProgramRegistry registry;
    registerPrograms(registry);
    const std::vector<ScriptEvent> script = parseKeyScript(keys).events;

    for (auto _ : state) {
        HeadlessFrontEnd headless(script);
        std::ostringstream errors;
        const RunStatus status = runSuite(
            options, headless, [&](pc::Machine& m) { startSuite(options, m, registry); }, errors);
        if (status != RunStatus::kEnded) state.SkipWithError(errors.str().c_str());
    }
    std::filesystem::remove_all(folder);
}

// Start, quit with Q and Y: the program writes the settings file and ends the run.
void headlessStartAndQuit(benchmark::State& state) { headlessRun(state, "QY"); }
BENCHMARK(headlessStartAndQuit)->Unit(benchmark::kMillisecond);

// Start and wait once at the main prompt with no script: the run ends there.
void headlessStartAndIdle(benchmark::State& state) { headlessRun(state, ""); }
BENCHMARK(headlessStartAndIdle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv
