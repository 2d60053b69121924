// The plot file of a twelve-segment pie as a real HP-GL reader sees it: Debian's hp2xx reads
// it without complaint, and the wedges it draws turn where the screen's wedges do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "piebl/pie_geometry.h"
#include "tests/piebl/chart_fixture.h"

extern char** environ;

namespace kv {
namespace {

struct Vertex {
    double x = 0;
    double y = 0;
};

bool hp2xxInstalled() {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        if (std::filesystem::exists(std::filesystem::path(folder) / "hp2xx")) return true;
    }
    return false;
}

// hp2xx with its diagnostics in `errors`; the exit status.
int runHp2xx(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
    std::vector<std::string> argv{"hp2xx"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "hp2xx", &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines pen `pen` draws in hp2xx's own HP-GL output, which writes every stroke as
// absolute PU/PD moves.
std::vector<std::pair<Vertex, Vertex>> strokesOf(const std::string& hpgl, int pen) {
    std::vector<std::pair<Vertex, Vertex>> strokes;
    Vertex at;
    int selected = 0;
    std::istringstream commands(hpgl);
    for (std::string command; std::getline(commands, command, ';');) {
        if (command.starts_with("SP")) selected = std::atoi(command.c_str() + 2);
        if (command.size() < 3 || (command[0] != 'P') || (command[1] != 'U' && command[1] != 'D'))
            continue;
        Vertex to;
        char comma = 0;
        std::istringstream(command.substr(2)) >> to.x >> comma >> to.y;
        if (command[1] == 'D' && selected == pen) strokes.emplace_back(at, to);
        at = to;
    }
    return strokes;
}

// The start points of the wedges as the stream gives them: "PU;PA x,y;PD;".
std::vector<Vertex> wedgeStartsOf(const std::string& plot) {
    std::vector<Vertex> starts;
    for (std::size_t at = plot.find("PU;PA"); at != std::string::npos;
         at = plot.find("PU;PA", at + 1)) {
        Vertex v;
        char comma = 0;
        std::istringstream(plot.substr(at + 5)) >> v.x >> comma >> v.y;
        starts.push_back(v);
    }
    return starts;
}

TEST(Hp2xxReading, TheWedgesOfATwelveSegmentPieLieWhereTheScreensDo) {
    if (!hp2xxInstalled()) GTEST_SKIP() << "hp2xx is not installed (Debian package hp2xx)";
    const std::vector<Single> values{12, 10, 14, 8, 9, 11, 7, 6, 13, 5, 4, 3};
    test::ChartFixture chart;
    chart.memory(values);
    chart.plotterOn();
    chart.run("P{Enter}{Enter}{Enter}{Enter}");
    const std::filesystem::path folder = chart.m.folder.path();
    ASSERT_EQ(runHp2xx({"-q", "-m", "hpgl", "-f", (folder / "READ.HPG").string(),
                        (folder / std::string(test::kPlotFile)).string()},
                       folder / "errors.txt"),
              0);
    EXPECT_EQ(chart.m.folder.read("errors.txt"), "") << "hp2xx complained";
    // The radius lines are the frame pen's; the fills' hatches are drawn with the others.
    const auto strokes = strokesOf(chart.m.folder.read("READ.HPG"), 1);
    ASSERT_FALSE(strokes.empty());

    // The pie's centre is the point most strokes end at: every wedge's radius lines.
    std::map<std::pair<long, long>, int> ends;
    for (const auto& [from, to] : strokes) {
        for (const Vertex& v : {from, to}) ++ends[{std::lround(v.x), std::lround(v.y)}];
    }
    const auto centre = std::max_element(ends.begin(), ends.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first;
    // The far ends of the radius lines, in the order they were drawn, each once.
    std::vector<Vertex> edges;
    for (const auto& [from, to] : strokes) {
        const bool fromCentre =
            std::lround(from.x) == centre.first && std::lround(from.y) == centre.second;
        const bool toCentre =
            std::lround(to.x) == centre.first && std::lround(to.y) == centre.second;
        if (fromCentre == toCentre) continue;
        const Vertex far = fromCentre ? to : from;
        const bool seen = std::any_of(edges.begin(), edges.end(), [&](const Vertex& e) {
            return std::hypot(e.x - far.x, e.y - far.y) <= 1;
        });
        if (!seen) edges.push_back(far);
    }
    const std::vector<Vertex> starts = wedgeStartsOf(chart.plot());
    ASSERT_EQ(starts.size(), values.size());
    ASSERT_EQ(edges.size(), values.size()) << "one radius line a wedge edge";

    // hp2xx scales each axis on its own; the first edge (angle 0) gives the x scale and the
    // radius, the edge furthest up or down the y scale.
    const double radius = 120;
    const double sx = (edges[0].x - centre.first) / radius;
    const Segments segments = segmentsOf(values);
    double sy = 0;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const double s = std::sin(segments.running[k]);
        if (std::fabs(s) > 0.5) sy = std::max(sy, (edges[k].y - centre.second) / (radius * s));
    }
    ASSERT_GT(sx, 0);
    ASSERT_GT(sy, 0);

    const ChartScreen screen = chartScreenOf(chart.state());
    const PieFrame frame = pieFrameOf(screen, signedText(values[1]), 12);
    const double aspect = chart.m.machine.display.geometry().defaultAspect;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        double angle =
            std::atan2((edges[k].y - centre.second) / sy, (edges[k].x - centre.first) / sx);
        if (angle < -0.01) angle += 2 * std::numbers::pi;
        const double expected = segments.running[k];
        EXPECT_NEAR(angle, expected, 0.02) << "wedge " << k + 1;
        // The screen's radius line at the same angle.
        const double d = frame.radius * 0.8;
        const int x = static_cast<int>(std::lround(frame.centreX + d * std::cos(expected)));
        const int y =
            static_cast<int>(std::lround(frame.centreY - d * aspect * std::sin(expected)));
        int lit = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                lit += chart.m.machine.display.pixel(x + dx, y + dy) == 15;
        EXPECT_GT(lit, 0) << "the screen's wedge " << k + 1 << " starts there too";
    }
}

}  // namespace
}  // namespace kv
