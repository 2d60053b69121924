/*
 * Runs the program's --render option as a separate process and judges it by exit status, error
 * text and the PNG files it leaves. The first test drives the graph program with a key script,
 * which saves a picture and takes a screen shot in one run, then renders the saved file and
 * compares the two pixel by pixel. The others write small hand-made files into a temporary folder
 * and render them one at a time or as a whole folder. Every test works in its own temporary
 * folders, so no output of one can be mistaken for that of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/startup.h"
#include "tests/frontend/headless/png_read_back.h"
#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

ProcessResult kelvantor(const test::TempFolder& folder, const std::vector<std::string>& arguments) {
    return runKelvantor(arguments, {}, folder.path());
}

const std::string kEsc = "\x1b";

TEST(RenderCommand, APictureSavedInTheGraphRendersToTheScreenItWasSavedFrom) {
    ProgramRegistry registry;
    registerPrograms(registry);
    if (registry.find("KVGRAPH") == nullptr) GTEST_SKIP() << "KVGRAPH is not built yet";
    struct Case {
        const char* screen;
        const char* savedFile;  // as the user types it: a DOS name in either case
        int promptRows;         // pixel rows of the prompt line, redrawn after the save
    };
    for (const Case& c :
         {Case{"cga320", "PIC.KVP", 8}, Case{"cga640", "PIC.KVP", 8}, Case{"ega", "pic.geb", 14}}) {
        SCOPED_TRACE(c.screen);
        test::TempFolder folder;
        const auto shot = folder / "screen.png";
        // The save must come before the shot: the shot then shows the same graph as the saved
        // file, apart from the prompt line, which is redrawn after the save.
        folder.write("keys.txt", "=SPIC{Enter}{Shot " + shot.string() + "}");
        const ProcessResult run =
            runHeadless(folder.path(), folder / "keys.txt", {"--screen", c.screen});
        ASSERT_EQ(run.status, 0) << run.err;

        const ProcessResult render =
            kelvantor(folder, {"--screen", c.screen, "--render", (folder / c.savedFile).string(),
                               "-o", (folder / "pic.png").string()});
        ASSERT_EQ(render.status, 0) << render.err;
        EXPECT_EQ(render.err, "");
        const ReadBack screen = readPng(shot), picture = readPng(folder / "pic.png");
        ASSERT_EQ(picture.width, screen.width);
        ASSERT_EQ(picture.height, screen.height);
        EXPECT_EQ(picture.palette.size(), screen.palette.size());
        int ink = 0;
        // Starts below the prompt line, at row 8 on the CGA screens and row 14 on the EGA one,
        // because those rows may differ between file and shot.
        for (int y = c.promptRows; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                ASSERT_EQ(picture.at(x, y), screen.at(x, y)) << x << "," << y;
                ink += picture.at(x, y) != 0;
            }
        }
        // Without this count two blank images would match each other and the comparison above
        // would prove nothing.
        EXPECT_GT(ink, 1000);  // the graph frame and the status line
    }
}

TEST(RenderCommand, ADamagedOrUnknownFileIsReportedWithStatus1AndNoPicture) {
    test::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        const char* out;
        const char* message;
    };
    for (const Case& c : {
             // The count is low byte first: 0x90 + 0x01 * 256 = 400 columns, while only the three
             // bytes "abc" follow. They stand in a literal of their own, since a hex escape would
             // otherwise take them in as further digits.
             Case{"CUT.PRN", kEsc + "K" + std::string("\x90\x01", 2) + "abc", "cut.png",
                  "announces 400 columns"},
             Case{"LJ.PRN", kEsc + "E" + kEsc + "*b80W12", "lj.png", "80 bytes, but only 2"},
             Case{"BAD.KVP", std::string("\xfd\x00\xb8", 3), "bad.png", "cut short"},
             Case{"PIE.KVG", "IN;SP1;LBno end", "pie.png", "no terminator"},
             Case{"NOTES.TXT", "just some words", "notes.png", "not a print, plot, picture"},
             Case{"OK.PRN", kEsc + "K" + std::string("\x01\x00\x80", 3), "ok.svg",
                  "only an HP-GL plot"},
         }) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        const ProcessResult run = kelvantor(
            folder, {"--render", (folder / c.name).string(), "-o", (folder / c.out).string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder / c.out));
    }
    // Stands outside the table because the loop writes each file before rendering it, and this one
    // must not exist.
    const ProcessResult missing =
        kelvantor(folder, {"--render", (folder / "NONE.PRN").string(), "-o", "x.png"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos);
}

TEST(RenderCommand, AFolderIsRenderedFileByFileWithUnknownCommandsListed) {
    test::TempFolder in, out;
    // ESC q is the unknown command to be listed. The ESC K after it must still print its single
    // column, 0x80, which is the dot checked at (0, 0) below.
    in.write("EPSON.PRN", kEsc + "q" + kEsc + "K" + std::string("\x01\x00\x80", 3));
    in.write("PLOT.KVG", "IN;SP1;PU0,0;PD1000,1000;ZZ;");
    in.write("CUT.PRN", kEsc + "*b9W");
    in.write("TFR.KVZ", "settings, not a picture");
    // The png subfolder is not made here, so the command has to create it.
    const ProcessResult run =
        kelvantor(in, {"--render", in.path().string(), "-o", (out / "png").string()});
    // One damaged file sets the status for the whole folder, yet the other two pictures are still
    // written.
    EXPECT_EQ(run.status, 1);  // for CUT.PRN
    EXPECT_NE(run.err.find("EPSON.PRN: skipped: ESC q;"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("PLOT.KVG: skipped: ZZ;"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("CUT.PRN"), std::string::npos) << run.err;
    // A file that is no picture is passed over silently in a folder, whereas NOTES.TXT, named
    // directly in the test above, is an error.
    EXPECT_EQ(run.err.find("TFR.KVZ"), std::string::npos) << run.err;
    // The output name keeps the old extension and adds .png, so files that differ only in
    // extension do not collide.
    const ReadBack page = readPng(out / "png" / "EPSON.PRN.png");
    EXPECT_EQ(page.width, 510);
    EXPECT_EQ(page.at(0, 0), 1);
    EXPECT_EQ(page.palette.at(0), (pc::Rgb{255, 255, 255}));
    EXPECT_TRUE(std::filesystem::exists(out / "png" / "PLOT.KVG.png"));
    EXPECT_FALSE(std::filesystem::exists(out / "png" / "CUT.PRN.png"));
}

}  // namespace
}  // namespace kv
