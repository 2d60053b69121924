// Batch printing of stored pictures.
#include <gtest/gtest.h>

#include "shared/pictures/picture_file.h"
#include "tests/fontpr/fontpr_rig.h"
#include "tests/fontpr/screen_print_reading.h"

namespace kv {
namespace {

// The literal is split because the 3 would otherwise be read as another digit of the hex escape.
// These three bytes must occur once per copy, at its start, for the copies to be told apart.
constexpr std::string_view kCopyStart =
    "\x1b"
    "3\x18";

// Pictures H0.KVP ... on the 640-wide CGA screen, picture n lit in its strip n alone.
void storePictures(test::FontPrintRig& rig, std::initializer_list<int> numbers) {
    // Clearing first keeps the strip of one picture out of the next. Picture 3 fills x 24 to 31
    // over the full height; n must stay below 80 to fit the 640 pixels.
    for (const int n : numbers) {
        rig.machine.text.clear();
        rig.machine.graphics.filledBox(8 * n, 0, 8 * n + 7, 199, 1);
        savePictureFile(rig.machine.files, "H" + std::to_string(n) + ".KVP", rig.machine.display,
                        memory_image::kCgaPictureBytes);
    }
    // The batch then starts from a screen without a strip, so whatever is printed must come from
    // the files.
    rig.machine.text.clear();
}

// Each printed copy, as the number of the one strip that is lit in it.
std::vector<int> printedPictures(const std::string& stream) {
    std::vector<int> pictures;
    for (std::size_t at = stream.find(kCopyStart); at != std::string::npos;) {
        // After the last copy next is npos; the subtraction then gives a huge length, which substr
        // cuts to the end of the stream, and the loop stops.
        const std::size_t next = stream.find(kCopyStart, at + 1);
        const std::string_view copy = std::string_view(stream).substr(at, next - at);
        // In draft quality the 200 screen lines are printed twice, which gives the 2 here and the
        // 400 columns expected below.
        const std::vector<bool> screen = test::screenOnPage(test::printedPage(copy), 640, 200, 2);
        // One screen line, y 100, is enough as the strips run from top to bottom; all eight pixels
        // must be lit.
        const auto litStrip = [&](int strip) {
            for (int x = 8 * strip; x < 8 * strip + 8; ++x) {
                if (!screen[100 * 640 + static_cast<std::size_t>(x)]) return false;
            }
            return true;
        };
        EXPECT_EQ(test::cutIntoStrips(copy, 'K', 400).columns.size(), 80u);
        // A blank copy adds no number and a copy with two lit strips adds two, so either makes the
        // list differ from the expected one.
        for (int strip = 0; strip < 80; ++strip) {
            if (litStrip(strip)) pictures.push_back(strip);
        }
        at = next;
    }
    return pictures;
}

// The Epson batch answers: full size, draft, batch, then the three numbers, no preview,
// proceed, the page length key and the start.
std::string epsonBatch(std::string_view first, std::string_view count, std::string_view repeats,
                       std::string_view pageLength = "{Enter}") {
    // An empty argument leaves just the Enter, which accepts the default of that question.
    return "FDB" + std::string(first) + "{Enter}" + std::string(count) + "{Enter}" +
           std::string(repeats) + "{Enter}NY" + std::string(pageLength) + "{Enter}";
}

TEST(BatchPrint, PrintsTheNumberedPicturesEachAsOftenAsAsked) {
    struct Case {
        const char* first;
        const char* count;
        const char* repeats;
        std::vector<int> printed;
    };
    // Answers out of range fall back to the default: 150 starts at picture 0, and a count of 0 or
    // 100 prints one picture. Pictures 3 and 4 exist, so a count of 100 taken at its word would
    // print more than picture 2. Repeats come picture by picture, as 3, 3, 4, 4.
    const Case cases[] = {
        {"150", "1", "1", {0}}, {"", "1", "1", {0}},    {"3", "2", "2", {3, 3, 4, 4}},
        {"1", "0", "", {1}},    {"2", "100", "1", {2}},
    };
    for (const Case& c : cases) {
        test::FontPrintRig rig(pc::ScreenMode::kCga640);
        storePictures(rig, {0, 1, 2, 3, 4});
        rig.run("P", epsonBatch(c.first, c.count, c.repeats));
        EXPECT_EQ(printedPictures(rig.printed()), c.printed) << c.first << " " << c.count;
        EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
    }
}

TEST(BatchPrint, AMissingPictureIsSignalledAndSkipped) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    storePictures(rig, {0, 2});
    // Three pictures are asked for from 0 on, so the gap at 1 lies in the middle and the batch
    // must go on to 2.
    rig.run("P", epsonBatch("", "3", "1"));
    EXPECT_EQ(printedPictures(rig.printed()), (std::vector<int>{0, 2}));
    EXPECT_TRUE(rig.sounded(4000) && rig.sounded(2000));
}

TEST(BatchPrint, ADamagedPictureIsReportedAndEndsTheBatch) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    storePictures(rig, {1});
    rig.folder.write("H0.KVP", "not a picture");
    rig.frontEnd.typeScript(epsonBatch("", "2", "1"));
    // This runs after the keys queued above and before the Enter given to run, while the error
    // line is still on the screen.
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(25).substr(0, 10), "[Error] 5 ");
    });
    rig.run("P", "{Enter}");
    // H1 is sound and would be next, so an empty list shows that the batch ended at H0.
    EXPECT_EQ(printedPictures(rig.printed()), std::vector<int>{});
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

TEST(BatchPrint, ThePageLengthAddsEmptyLinesAfterEveryCopy) {
    struct Case {
        const char* key;
        std::size_t lines;
    };
    for (const Case c : {Case{"5", 0}, Case{"6", 13}, Case{"7", 17}, Case{"{Enter}", 17}}) {
        test::FontPrintRig rig(pc::ScreenMode::kCga640);
        storePictures(rig, {0});
        rig.run("P", epsonBatch("", "1", "2", c.key));
        const std::string stream = rig.printed();
        // A copy ends with the reset ESC @, followed by one CR LF for each empty line.
        const std::string feed = "\x1b@" + [&] {
            std::string lines;
            for (std::size_t i = 0; i < c.lines; ++i) lines += "\r\n";
            return lines;
        }();
        const std::size_t firstEnd = stream.find("\x1b@");
        ASSERT_NE(firstEnd, std::string::npos) << c.key;
        // The 3 added to the length takes in the start of the second copy, which proves that no
        // further line stands between the copies.
        EXPECT_EQ(stream.substr(firstEnd, feed.size() + 3), feed + std::string(kCopyStart))
            << c.key;
        // The last copy gets the same lines, though no other follows it.
        EXPECT_EQ(stream.substr(stream.size() - feed.size()), feed) << c.key;
    }
}

TEST(BatchPrint, ThePreviewShowsThePicturesBeforeTheQuestionToProceed) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    storePictures(rig, {0, 1});
    int shown = 0;
    rig.frontEnd.typeScript("FDB{Enter}2{Enter}{Enter}YO");
    for (const int n : {0, 1}) {
        // The number is captured by value because the loop is over when run calls this; shown
        // outlives the run and can be held by reference.
        rig.frontEnd.act([&, n](pc::Machine& machine) {
            EXPECT_EQ(machine.display.pixel(8 * n + 3, 100), 1) << n;
            EXPECT_EQ(machine.text.rowText(1).substr(0, 23), "<Ent> for next picture:");
            ++shown;
        });
        rig.frontEnd.typeScript("{Enter}");
    }
    rig.run("P", "{Enter}Y{Enter}{Enter}");
    // Checks inside a callback that is never called would pass unnoticed, so the calls are
    // counted.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(printedPictures(rig.printed()), (std::vector<int>{0, 1}));
}

TEST(BatchPrint, ALaserJetBatchAsksNoPreviewAndCopiesThePrintFiles) {
    test::FontPrintRig rig;
    rig.folder.write("EGHP.4", "four");
    rig.folder.write("EGHP.5", "five");
    rig.frontEnd.typeScript("HB4{Enter}2{Enter}{Enter}");
    rig.frontEnd.act([](pc::Machine& machine) {
        EXPECT_EQ(machine.text.rowText(11).find("Preview"), std::string::npos);
        EXPECT_EQ(machine.text.rowText(15).substr(2, 17), "Proceed to print?");
    });
    rig.run("P", "Y{Enter}");
    // The number is the file's extension, and a form feed follows each file. The contents go out
    // unchanged, so plain words can stand in for printer data.
    EXPECT_EQ(rig.printed(), "four\ffive\f");
}

TEST(BatchPrint, EscAtAQuestionEndsItWithTheKeptScreenBack) {
    test::FontPrintRig rig(pc::ScreenMode::kCga640);
    rig.machine.graphics.filledBox(300, 100, 310, 110, 1);
    // Three Enters accept the numbers, so the Esc meets the preview question.
    rig.run("P", "FDB{Enter}{Enter}{Enter}{Esc}");
    EXPECT_EQ(rig.printed(), "");
    EXPECT_EQ(rig.machine.display.pixel(305, 105), 1);
    EXPECT_EQ(rig.machine.display.pixel(0, 100), 0) << "the frame has gone";
    EXPECT_EQ(rig.started, std::vector<std::string>{"KVGRAPH"});
}

}  // namespace
}  // namespace kv
