/*
 * Checks the machine that joins keyboard, text screen, display and printer to a front end. The
 * fake front end holds a script of typed keys, hands them over while the machine idles, and
 * records the idles, pumps, tones and waits it was asked for. Most of the tests drive readLine
 * through such a script and then look at the returned text, the characters on the screen and the
 * cursor. Rows and columns on the text screen count from 1.
 */
#include "pc/machine/machine.h"

#include <gtest/gtest.h>

#include "tests/support/fake_front_end.h"

namespace kv::pc {
namespace {

class MachineTest : public ::testing::Test {
protected:
    // Static because it is called while the fixture's members are still being made.
    static MachineConfig config() {
        MachineConfig config;
        config.directory = std::filesystem::temp_directory_path();
        return config;
    }

    // The characters shown from a position along a text row.
    std::string shown(int row, int column, int count) const {
        std::string text;
        for (int i = 0; i < count; ++i)
            text.push_back(static_cast<char>(machine.text.charAt(row, column + i)));
        return text;
    }

    // Declared ahead of machine, which is built with it: members are made in this order and
    // destroyed in reverse, so the front end outlives the machine.
    test::FakeFrontEnd frontEnd;
    Machine machine{config(), frontEnd};
};

const Key kBackspaceKey = Key::character(kBackspace);
const Key kEnterKey = Key::character(kEnter);

TEST_F(MachineTest, ReadKeyIdlesUntilAKeyIsTyped) {
    frontEnd.type("a");
    // The keyboard is empty at first, so readKey idles once, and that idle brings the a from the
    // script.
    EXPECT_EQ(machine.readKey(), Key::character('a'));
    EXPECT_EQ(frontEnd.idles, 1);

    machine.keyboard.push(Key::extended(scan::kUp));  // already waiting: no idle
    EXPECT_EQ(machine.readKey(), Key::extended(scan::kUp));
    EXPECT_EQ(frontEnd.idles, 1);

    EXPECT_THROW(machine.readKey(), RunEnded);  // the script is used up
}

TEST_F(MachineTest, PollKeyLooksWithoutIdling) {
    frontEnd.type("a");
    // One look pumps the front end a single time and returns empty-handed, although a key stands
    // in the script.
    EXPECT_EQ(machine.pollKey(), std::nullopt);
    EXPECT_EQ(frontEnd.pumps, 1);
    EXPECT_EQ(frontEnd.idles, 0);
    EXPECT_EQ(frontEnd.script.size(), 1u);  // no script key typed by a look

    machine.keyboard.push(Key::character(kEsc));
    EXPECT_EQ(machine.pollKey(), Key::character(kEsc));
}

TEST_F(MachineTest, ReadLineEchoesAtTheCursorAndBackspaceTakesCharactersBack) {
    machine.text.locate(3, 10);
    frontEnd.type("ABC");
    frontEnd.type(kBackspaceKey);
    frontEnd.type(kBackspaceKey);
    frontEnd.type("x");
    frontEnd.type(kEnterKey);

    EXPECT_EQ(machine.readLine(), "Ax");
    EXPECT_EQ(shown(3, 10, 4), "Ax  ");
    EXPECT_EQ(machine.text.cursorRow(), 3);
    // ABC takes the cursor from column 10 to 13, two backspaces bring it to 11, and x moves it to
    // 12. Enter ends the line without moving it further.
    EXPECT_EQ(machine.text.cursorColumn(), 12);
}

TEST_F(MachineTest, ReadLineBackspaceOnAnEmptyLineLeavesTheScreenAlone) {
    machine.text.locate(3, 9);
    // Stands just before the place where input starts. A backspace with nothing typed yet must not
    // wipe it, and k has to land in column 10.
    machine.text.print("Q");
    frontEnd.type(kBackspaceKey);
    frontEnd.type("k");
    frontEnd.type(kEnterKey);

    EXPECT_EQ(machine.readLine(), "k");
    EXPECT_EQ(shown(3, 9, 2), "Qk");
}

TEST_F(MachineTest, ReadLineBackspaceReachesBackOverTheRowEnd) {
    const int last = machine.text.columns();
    machine.text.locate(5, last);
    // X fills the last column of row 5 and Y goes to the start of row 6, so the two backspaces
    // have to cross the row end to clear both.
    frontEnd.type("XY");
    frontEnd.type(kBackspaceKey);
    frontEnd.type(kBackspaceKey);
    frontEnd.type(kEnterKey);

    EXPECT_EQ(machine.readLine(), "");
    EXPECT_EQ(shown(5, last, 1), " ");
    EXPECT_EQ(shown(6, 1, 1), " ");
    EXPECT_EQ(machine.text.cursorRow(), 5);
    EXPECT_EQ(machine.text.cursorColumn(), last);
}

TEST_F(MachineTest, ReadLineBackspaceTakesBackACharacterInTheLastColumn) {
    const int last = machine.text.columns();
    machine.text.locate(5, last);
    frontEnd.type("X");
    frontEnd.type(kBackspaceKey);
    // Typed after X was taken back, it must land in the same last column and not at the start of
    // row 6.
    frontEnd.type("Z");
    frontEnd.type(kEnterKey);

    EXPECT_EQ(machine.readLine(), "Z");
    EXPECT_EQ(shown(5, last, 1), "Z");
    EXPECT_EQ(shown(6, 1, 1), " ");
}

TEST_F(MachineTest, ReadLineIgnoresOtherKeysAndStopsKeepingAtTheLimit) {
    machine.text.locate(1, 1);
    frontEnd.type(Key::extended(scan::kLeft));
    frontEnd.type("x");
    frontEnd.type(Key::character(kEsc));
    frontEnd.type(Key::character(kTab));
    frontEnd.type("yz");
    frontEnd.type(kEnterKey);

    // With a limit of 2 the z is neither kept nor echoed, while the arrow key, Esc and Tab leave
    // no trace in the line or on the screen.
    EXPECT_EQ(machine.readLine(2), "xy");
    EXPECT_EQ(shown(1, 1, 3), "xy ");
}

TEST_F(MachineTest, ReadLineTakesFunctionKeyStringsAsTyping) {
    machine.keyboard.setFunctionKey(3, "B:DATA\r");
    machine.text.locate(2, 1);
    // The carriage return at the end of the string serves as Enter, so this one scripted key is
    // enough to finish the line.
    frontEnd.type(Key::extended(scan::kF1 + 2));

    EXPECT_EQ(machine.readLine(), "B:DATA");
    EXPECT_EQ(shown(2, 1, 6), "B:DATA");
}

TEST_F(MachineTest, ReadLineEchoesInTheTextColour) {
    machine.text.setColour(2);
    machine.text.locate(1, 1);
    frontEnd.type("W");
    frontEnd.type(kEnterKey);
    machine.readLine();

    int lit = 0;
    // Row 1, column 1 covers the top left cell, 8 pixels wide. Each pixel there must be background
    // or colour 2, and the count of lit ones makes sure that an empty cell does not pass.
    for (int y = 0; y < machine.text.cellHeight(); ++y) {
        for (int x = 0; x < 8; ++x) {
            const int colour = machine.display.pixel(x, y);
            EXPECT_TRUE(colour == 0 || colour == 2) << "at " << x << "," << y;
            lit += colour == 2;
        }
    }
    EXPECT_GT(lit, 0);
}

TEST_F(MachineTest, TonesWaitsAndTheClockGoToTheFrontEnd) {
    frontEnd.clock.secondsSinceMidnight = 100;
    machine.tone(3000, 0.1);
    machine.wait(2.5);

    EXPECT_EQ(frontEnd.tones, (std::vector<test::FakeFrontEnd::Sounded>{{3000, 0.1}}));
    EXPECT_EQ(frontEnd.waits, (std::vector<double>{2.5}));
    EXPECT_EQ(machine.now().secondsSinceMidnight, 100);
}

TEST(MachineConfigTest, ThePrinterWritesToLpt1InTheDirectoryUnlessToldOtherwise) {
    test::FakeFrontEnd frontEnd;
    MachineConfig config;
    config.directory = std::filesystem::temp_directory_path();
    // The temporary Machine lives until the end of the full expression, so its sink can still be
    // compared here.
    EXPECT_EQ(Machine(config, frontEnd).printer.sink(), config.directory / "LPT1.PRN");

    config.printerSink = "/tmp/out.prn";
    EXPECT_EQ(Machine(config, frontEnd).printer.sink(), std::filesystem::path("/tmp/out.prn"));
}

}  // namespace
}  // namespace kv::pc
