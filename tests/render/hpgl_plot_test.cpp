#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/hpgl_plot.h"
#include "render/plot_picture.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/temp_folder.h"

namespace kv::render {
namespace {

// P1-P2 ten plotter units to a user unit, so a picture pixel is a user unit: x as it is, y
// as 459 - y.
const std::string kSetUp = "IN;IP0,0,6390,4590;SC0,639,0,459;DT\t;";

// A pie as the suite plots one: a circle of radius 120, three hatched wedges with their
// radius lines in pens 2-4, and a title label.
const std::string kPie = kSetUp +
                         "SP1;PU320,190;CI 120;"
                         "PU;PA440,190;PD;FT3,6,45;PA 320,190;SP2;WG 120,0,90;SP1;PA440,190;PU;"
                         "PU;PA320,310;PD;FT3,6,135;PA 320,190;SP3;WG 120,90,110;SP1;PA320,310;PU;"
                         "PU;PA207,231;PD;FT4,6,45;PA 320,190;SP4;WG 120,200,160;SP1;PA207,231;PU;"
                         "SP2;SR .875,2;PUPA 40,400;PU;LBSales\t\r\nSP0;";

Plot decoded(const std::string& text) {
    const auto result = decodeHpgl(text);
    if (const auto* damage = std::get_if<Damage>(&result)) {
        ADD_FAILURE() << damage->message;
        return {};
    }
    return std::get<Plot>(result);
}

int pixel(const pc::IndexedFrame& frame, int x, int y) { return testing::at(frame, x, 459 - y); }

// The pixels of pen `pen` inside and outside the part of the pie between two angles.
std::pair<int, int> penInsideAndOutside(const pc::IndexedFrame& frame, int pen, double from,
                                        double to) {
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (testing::at(frame, x, y) != penColourIndex(pen)) continue;
            const double dx = x - 320, dy = (459 - y) - 190;
            double angle = std::atan2(dy, dx) * 180 / 3.14159265358979;
            if (angle < 0) angle += 360;
            const double radius = std::hypot(dx, dy);
            if (radius > 130) continue;  // the label is in pen 2 as well
            // Near the centre a pixel's angle is rough; its place is not.
            const double slack = radius < 10 ? 45 : 2;
            auto between = [&](double a) { return a >= from - slack && a <= to + slack; };
            const bool within = radius <= 121.5 && (between(angle) || between(angle + 360));
            (within ? inside : outside)++;
        }
    }
    return {inside, outside};
}

TEST(HpglPlot, APieRendersItsCircleHatchedWedgesAndLabelInPenColours) {
    const Plot plot = decoded(kPie);
    EXPECT_TRUE(plot.unknown.empty());
    const pc::IndexedFrame frame = rasterisePlot(plot);
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 460);
    EXPECT_EQ(frame.palette[0], (pc::Rgb{255, 255, 255}));

    // The circle and the radius lines are inked (the hatching may cross them).
    for (auto [x, y] :
         {std::pair{440, 190}, {200, 190}, {320, 310}, {320, 70}, {380, 190}, {320, 250}}) {
        EXPECT_NE(pixel(frame, x, y), 0) << x << "," << y;
    }
    // Each wedge's hatching stays inside its own sweep.
    struct Wedge {
        int pen;
        double from, to;
    };
    for (const Wedge w : {Wedge{2, 0, 90}, Wedge{3, 90, 200}, Wedge{4, 200, 360}}) {
        SCOPED_TRACE(w.pen);
        const auto [inside, outside] = penInsideAndOutside(frame, w.pen, w.from, w.to);
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0);
    }
    // The label: its text, and ink of its pen at its place.
    ASSERT_EQ(plot.labels.size(), 1u);
    EXPECT_EQ(plot.labels[0].text, "Sales");
    EXPECT_DOUBLE_EQ(plot.labels[0].at.x, 400);
    EXPECT_DOUBLE_EQ(plot.labels[0].at.y, 4000);
    int labelInk = 0;
    for (int y = 400; y < 410; ++y)
        for (int x = 40; x < 90; ++x) labelInk += pixel(frame, x, y) == penColourIndex(2);
    EXPECT_GT(labelInk, 20);
}

// A label whose size is thousands of times the page, and a wedge far past it, paint what is
// on the page and stop there (they once painted millions of pixels off it, for many seconds).
TEST(HpglPlot, LabelsAndFillsFarLargerThanThePagePaintOnlyThePage) {
    const Plot plot =
        decoded(kSetUp + "SP1;SR 6390,4590;PU40,400;LBSales\t;" + "PU320,190;FT1;WG 120000,0,90;");
    const pc::IndexedFrame frame = rasterisePlot(plot);
    EXPECT_LE(std::max(frame.width, frame.height), 4001);
    const auto inked = std::count(frame.indices.begin(), frame.indices.end(), penColourIndex(1));
    EXPECT_GT(inked, 0);
}

TEST(HpglPlot, MovesArcsAndBoxesGoWhereTheirCommandsSay) {
    struct Case {
        const char* name;
        std::string commands;
        std::vector<PlotPoint> points;  // of the one stroke drawn, plotter units
    };
    for (const Case& c : {
             Case{"absolute", "PU10,10;PD20,10,20,30;", {{100, 100}, {200, 100}, {200, 300}}},
             Case{"relative", "PU10,10;PR;PD10,0,0,20;", {{100, 100}, {200, 100}, {200, 300}}},
             Case{"pen up between", "PA10,10;PD;PA20,10;PU;PA50,50;", {{100, 100}, {200, 100}}},
             Case{"edge rectangle",
                  "PU10,10;EA20,30;",
                  {{100, 100}, {200, 100}, {200, 300}, {100, 300}, {100, 100}}},
             Case{"arc", "PU20,10;PD;AA10,10,180,90;", {{200, 100}, {100, 200}, {0, 100}}},
         }) {
        SCOPED_TRACE(c.name);
        const Plot plot = decoded(kSetUp + "SP1;" + c.commands);
        ASSERT_EQ(plot.strokes.size(), 1u);
        const auto& points = plot.strokes[0].points;
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].x, 1e-6) << i;
            EXPECT_NEAR(points[i].y, c.points[i].y, 1e-6) << i;
        }
    }
}

TEST(HpglPlot, UnknownMnemonicsAreListedAndTheLabelNeedsItsTerminator) {
    const Plot plot = decoded(kSetUp + "ZZ1,2;SP1;XY;PU0,0;PD10,10;QQ 5;LBab\t");
    EXPECT_EQ(plot.unknown.counts(), (std::map<std::string, int>{{"QQ", 1}, {"XY", 1}, {"ZZ", 1}}));
    EXPECT_EQ(plot.strokes.size(), 1u);
    ASSERT_EQ(plot.labels.size(), 1u);
    EXPECT_EQ(plot.labels[0].text, "ab");

    // Without DT the terminator is ETX, so the TAB-ended label runs to the end of the file.
    const auto cut = decodeHpgl("IN;SP1;LB no end\t");
    ASSERT_TRUE(std::holds_alternative<Damage>(cut));
    EXPECT_NE(std::get<Damage>(cut).message.find("no terminator"), std::string::npos);
}

TEST(HpglPlot, TheSvgDrawingHasEveryStrokeFillAndLabelAtThePicturesPlaces) {
    const Plot plot =
        decoded(kSetUp + "SP1;PU0,0;PD639,459;FT1;PU100,100;RA200,150;SP2;PU40,400;LBHi & <you>\t");
    const std::string svg = plotToSvg(plot);
    EXPECT_NE(svg.find("width=\"640\" height=\"460\""), std::string::npos);
    EXPECT_NE(svg.find("<polyline points=\"0.00,459.00 639.00,0.00\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<polygon points=\"100.00,359.00 200.00,359.00 200.00,309.00"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">Hi &amp; &lt;you&gt;</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#c80000\""), std::string::npos);  // pen 2
}

// hp2xx, where installed, draws the same strokes: the lit pixels of both pictures, each
// scaled to its own bounding box, lie within a few per cent of each other.
std::vector<std::uint8_t> readPbm(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    in >> magic >> width >> height;
    in.get();
    std::vector<std::uint8_t> lit(static_cast<std::size_t>(width) * height);
    const int stride = (width + 7) / 8;
    std::vector<char> row(static_cast<std::size_t>(stride));
    for (int y = 0; y < height && magic == "P4"; ++y) {
        in.read(row.data(), stride);
        for (int x = 0; x < width; ++x)
            lit[static_cast<std::size_t>(y) * width + x] = row[x / 8] >> (7 - x % 8) & 1;
    }
    return lit;
}

struct Normalised {
    std::vector<std::pair<double, double>> points;
};

Normalised normalise(const std::vector<std::uint8_t>& lit, int width, int height) {
    int x1 = width, y1 = height, x2 = -1, y2 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit[static_cast<std::size_t>(y) * width + x]) {
                x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y),
                y2 = std::max(y2, y);
            }
    Normalised n;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit[static_cast<std::size_t>(y) * width + x])
                n.points.push_back(
                    {double(x - x1) / std::max(x2 - x1, 1), double(y - y1) / std::max(y2 - y1, 1)});
    return n;
}

// The share of `a`'s points with a point of `b` within `tolerance`.
double nearShare(const Normalised& a, const Normalised& b, double tolerance) {
    int near = 0;
    for (const auto& [ax, ay] : a.points) {
        for (const auto& [bx, by] : b.points) {
            if (std::abs(ax - bx) <= tolerance && std::abs(ay - by) <= tolerance) {
                ++near;
                break;
            }
        }
    }
    return a.points.empty() ? 0 : double(near) / static_cast<double>(a.points.size());
}

TEST(HpglPlot, Hp2xxAgreesOnWhereTheStrokesAre) {
    const std::filesystem::path hp2xx = "/usr/bin/hp2xx";
    if (!std::filesystem::exists(hp2xx)) GTEST_SKIP() << "hp2xx is not installed";
    test::TempFolder folder;
    const std::string strokes =
        kSetUp +
        "SP1;PU320,190;CI120;PU440,190;PD320,190,320,310;PU;PA207,231;PD320,190;PU;"
        "PU100,50;PD;AA100,100,90;PU;PA500,400;PD;ER100,-50;PU;SP0;";
    folder.write("pie.hpgl", strokes);
    const std::string command = hp2xx.string() + " -q -m pbm -N -d 75 -f " +
                                (folder / "pie.pbm").string() + " " +
                                (folder / "pie.hpgl").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pbm = readPbm(folder / "pie.pbm", width, height);
    const Normalised theirs = normalise(pbm, width, height);

    const pc::IndexedFrame frame = rasterisePlot(decoded(strokes));
    std::vector<std::uint8_t> lit(frame.indices.size());
    for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = frame.indices[i] != 0;
    // Our picture shows the whole P1-P2 area; cut it to the strokes as hp2xx does.
    const Normalised ours = normalise(lit, frame.width, frame.height);
    ASSERT_GT(theirs.points.size(), 500u);
    ASSERT_GT(ours.points.size(), 500u);
    EXPECT_GT(nearShare(ours, theirs, 0.02), 0.99);
    EXPECT_GT(nearShare(theirs, ours, 0.02), 0.99);
}

}  // namespace
}  // namespace kv::render
