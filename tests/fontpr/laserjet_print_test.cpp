// The LaserJet print files of the EGA screen and their copy to the printer.
#include <gtest/gtest.h>

#include "fontpr/print/laserjet_output.h"
#include "render/pcl_stream.h"
#include "tests/fontpr/fontpr_rig.h"

namespace kv {
namespace {

// A print file's bytes: the reset, the resolution and the raster start, then 350 rows each
// after its left offset and of 80 bytes, and the raster end.
void expectPrintFileLayout(const std::string& stream, int dots, int offset) {
    const std::string start =
        "\x1b"
        "E\x1b*t" +
        std::to_string(dots) + "R\x1b*r1A";
    EXPECT_EQ(stream.substr(0, start.size()), start);
    EXPECT_EQ(stream.substr(stream.size() - 4), "\x1b*rB");
    const std::string row = "\x1b*b" + std::to_string(offset) + "X\x1b*b80W";
    std::size_t rows = 0;
    for (std::size_t at = start.size(); at + 4 < stream.size(); at += row.size() + 80, ++rows) {
        ASSERT_EQ(stream.substr(at, row.size()), row) << "row " << rows;
    }
    EXPECT_EQ(rows, 350u);
    EXPECT_EQ(stream.size(), start.size() + 350 * (row.size() + 80) + 4);
}

// The raster rows the decoder reads from a print file; damage fails the test.
render::PclRaster rasterOf(const std::string& stream) {
    render::Decoded<render::PclRaster> raster = render::readPclRaster(stream);
    if (const auto* damage = std::get_if<render::Damage>(&raster)) {
        ADD_FAILURE() << damage->message;
        return {};
    }
    return std::get<render::PclRaster>(std::move(raster));
}

TEST(LaserJetPrint, At300DotsEveryRowStartsAt800AndCarries80Bytes) {
    test::FontPrintRig rig;
    expectPrintFileLayout(laserJetStream(rig.machine.display, laserJetResolution('4')), 300, 800);
}

TEST(LaserJetPrint, TheRowsArePlaneZeroOfTheScreenAtTheResolutionsLeftOffset) {
    struct Case {
        char digit;
        int dots;
        int offset;
    };
    for (const Case c :
         {Case{'1', 75, 0}, Case{'2', 100, 96}, Case{'3', 150, 272}, Case{'x', 100, 96}}) {
        test::FontPrintRig rig;
        pc::Graphics& g = rig.machine.graphics;
        g.line(0, 0, 639, 349, 1);  // plane 0
        g.line(0, 349, 639, 0, 2);  // plane 1 only: not printed
        g.ellipse(320, 175, 100, 9);
        const std::string stream = laserJetStream(rig.machine.display, laserJetResolution(c.digit));
        expectPrintFileLayout(stream, c.dots, c.offset);
        // The rows as the printer places them: a row is kept whole even where, at 75 dots
        // from the left edge, the screen is wider than the paper.
        const render::PclRaster raster = rasterOf(stream);
        EXPECT_TRUE(raster.unknown.empty());
        ASSERT_EQ(raster.rows.size(), 350u);
        const int unitsPerDot = render::kPclUnitsPerInch / c.dots;
        for (int y = 0; y < 350; ++y) {
            const render::PclRow& row = raster.rows[static_cast<std::size_t>(y)];
            ASSERT_EQ(row.page, 0);
            ASSERT_EQ(row.dotsPerInch, c.dots);
            ASSERT_EQ(row.left, c.offset * unitsPerDot) << y;
            ASSERT_EQ(row.top, y * unitsPerDot);
            ASSERT_EQ(row.dots.size(), 80u);
            for (int x = 0; x < 640; ++x) {
                const auto byte =
                    static_cast<std::uint8_t>(row.dots[static_cast<std::size_t>(x / 8)]);
                const bool printed = (byte & 0x80 >> (x % 8)) != 0;
                const bool plane0 = (rig.machine.display.pixel(x, y) & 1) != 0;
                ASSERT_EQ(printed, plane0) << x << "," << y;
            }
        }
    }
}

// The answers of a single LaserJet print: the printer, single, the screen number, not the
// previous file, `now` to print at once, 300 dots, no border.
std::string singlePrint(std::string_view now) { return "HS{Enter}N" + std::string(now) + "4N"; }

TEST(LaserJetPrint, ConsecutivePrintsGoToConsecutiveFiles) {
    test::FontPrintRig rig;
    rig.machine.graphics.filledBox(0, 100, 7, 100, 1);
    rig.run("P", singlePrint("N"));
    rig.started.clear();
    rig.run("P", singlePrint("N"));
    const render::PclRaster first = rasterOf(rig.folder.read("EGHP.0"));
    const render::PclRaster second = rasterOf(rig.folder.read("EGHP.1"));
    ASSERT_EQ(first.rows.size(), 350u);
    EXPECT_EQ(second.rows.size(), 350u);
    EXPECT_EQ(first.rows[100].dots[0], '\xff');
    EXPECT_EQ(rig.state->settingNumbers[number_setting::kLaserJetScreen], 2);
    EXPECT_EQ(rig.printed(), "") << "N writes the file only";
}

TEST(LaserJetPrint, PrintingNowCopiesTheFileAndAFormFeedToThePrinter) {
    test::FontPrintRig rig;
    rig.state->settingNumbers[number_setting::kLaserJetScreen] = 7;
    rig.run("P", singlePrint("Y"));
    EXPECT_EQ(rig.printed(), rig.folder.read("EGHP.7") + "\f");
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(LaserJetPrint, AMissingPreviousPrintFileIsReportedAndNoFormFeedIsSent) {
    test::FontPrintRig rig;
    rig.frontEnd.typeScript("HS3{Enter}Y");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(1).substr(0, 16), "EGHP.3 not found");
    });
    rig.run("P", "{Enter}");
    EXPECT_EQ(rig.printed(), "");
    rig.folder.write("EGHP.3",
                     "\x1b"
                     "Eold");
    rig.run("P", "HS3{Enter}Y");
    EXPECT_EQ(rig.printed(),
              "\x1b"
              "Eold\f");
}

TEST(LaserJetPrint, APrintFileThatCannotBeWrittenIsReportedOnRow25) {
    test::FontPrintRig rig;
    rig.state->dataDrive = "NOFOLDER\\";
    rig.frontEnd.typeScript(singlePrint("N"));
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(25).substr(0, 18), "KVFONTPR Error 76 ");
    });
    rig.run("P", "{Enter}");
    EXPECT_EQ(rig.state->settingNumbers[number_setting::kLaserJetScreen], 0)
        << "no file, no number";
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

}  // namespace
}  // namespace kv
