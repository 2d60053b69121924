// How fast a chart is made from data: a whole `kelvantor --headless` process that loads a
// 1024-point data file, draws a line graph with its frame, grid, scale and title, writes the
// screen as PNG and quits, against gnuplot's png terminal drawing the same series (when
// gnuplot is installed), each run alternately; then many charts at once on every core.
//
//   chart_vs_gnuplot [RUNS] [PARALLEL-CHARTS]     (defaults 20 and 1000)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "shared/data/data_file_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 1024;

double seriesValue(int point) {
    return 500 + 300 * std::sin(point / 40.0) + 80 * std::sin(point / 7.0) + point * 0.2;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The same series as a data file of the suite and as gnuplot's two columns.
void writeSeries(const fs::path& folder) {
    kv::SharedState state;
    kv::DataMemory& memory = state.bank.memories[0];
    memory.count = kPoints;
    memory.title = "Demand";
    for (int point = 1; point <= kPoints; ++point)
        memory.values[point] = static_cast<kv::Single>(seriesValue(point));
    writeText(folder / "SERIES.KVD", kv::dataFileText(state));
    std::string columns;
    for (int point = 1; point <= kPoints; ++point)
        columns += std::to_string(point) + " " + std::to_string(seriesValue(point)) + "\n";
    writeText(folder / "series.dat", columns);
    writeText(folder / "line.keys", "FLSERIES{Enter}GLL");
    writeText(folder / "line.gp",
              "set terminal png size 640,350\nset output 'gnuplot.png'\nset title 'Demand'\n"
              "set grid\nplot 'series.dat' with lines title 'Demand'\n");
}

// Runs a command in `folder` and returns its wall time in milliseconds, or -1 when it failed.
double timedRun(const std::vector<std::string>& command, const fs::path& folder) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const auto start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

std::vector<std::string> kelvantorRun(const fs::path& folder) {
    return {KV_KELVANTOR,   "--headless",
            "--dir",        folder.string(),
            "--keys",       (folder / "line.keys").string(),
            "--screenshot", (folder / "kelvantor.png").string()};
}

std::string gnuplotPath() {
    for (const char* place : {"/usr/bin/gnuplot", "/usr/local/bin/gnuplot"})
        if (access(place, X_OK) == 0) return place;
    return {};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Charts a second with `workers` processes at a time, each chart in a folder of its own.
double chartsPerSecond(const fs::path& root, int charts, int workers) {
    std::vector<fs::path> folders;
    for (int worker = 0; worker < workers; ++worker) {
        folders.push_back(root / ("worker" + std::to_string(worker)));
        fs::create_directories(folders.back());
        writeSeries(folders.back());
    }
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&, worker] {
            for (int chart = worker; chart < charts; chart += workers)
                timedRun(kelvantorRun(folders[worker]), folders[worker]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    return charts / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int parallelCharts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const fs::path root =
        fs::temp_directory_path() / ("kv-chart-bench-" + std::to_string(getpid()));
    fs::create_directories(root);
    writeSeries(root);
    const std::string gnuplot = gnuplotPath();

    std::vector<double> ours;
    std::vector<double> theirs;
    timedRun(kelvantorRun(root), root);  // the settings file is written once, as on a user's disk
    for (int run = 0; run < runs; ++run) {
        const double time = timedRun(kelvantorRun(root), root);
        if (time < 0) {
            std::cerr << "kelvantor failed in " << root << "\n";
            return 1;
        }
        ours.push_back(time);
        if (!gnuplot.empty()) theirs.push_back(timedRun({gnuplot, "line.gp"}, root));
    }
    std::printf("kelvantor --headless, 1024-point line chart to PNG: median %.2f ms (%d runs)\n",
                median(ours), runs);
    if (!theirs.empty()) {
        std::printf("gnuplot png terminal, the same series:            median %.2f ms\n",
                    median(theirs));
        std::printf("ratio gnuplot / kelvantor: %.1f\n", median(theirs) / median(ours));
    } else {
        std::printf("gnuplot is not installed (Debian: gnuplot-nox): no comparison\n");
    }

    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int oneCoreCharts = std::max(1, parallelCharts / cores);
    const double single = chartsPerSecond(root / "one", oneCoreCharts, 1);
    const double all = chartsPerSecond(root / "all", parallelCharts, cores);
    std::printf("charts a second: %.0f on one core, %.0f on %d cores (%d charts), %.1fx\n", single,
                all, cores, parallelCharts, all / single);
    fs::remove_all(root);
    return 0;
}
