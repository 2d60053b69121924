/*
 * Runs short key scripts through the headless front end and checks at which turn of the program
 * each event takes effect. Each test calls start, which pairs a fresh front end with a fresh
 * machine in the scratch folder; idle and readKeys then give the script its turns. Keys, mouse,
 * clock, screenshots and the end of the run are all observed through that pair.
 */
#include "frontend/headless/headless_front_end.h"

#include <gtest/gtest.h>

#include "tests/frontend/headless/event_printers.h"
#include "tests/frontend/headless/png_read_back.h"
#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

using pc::Key;

std::vector<ScriptEvent> script(std::string_view text) {
    ParsedKeyScript parsed = parseKeyScript(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return std::move(parsed.events);
}

// A machine driven by a headless front end, the way the suite runs without a window.
class Headless : public pc::ScratchFolder {
protected:
    void start(const std::string& keys) {
        // The old machine was built on the old front end, so it must go before emplace destroys
        // that front end.
        machine_.reset();
        frontEnd_.emplace(script(keys));
        pc::MachineConfig config;
        config.directory = root();
        machine_.emplace(config, *frontEnd_);
    }

    HeadlessFrontEnd& frontEnd() { return *frontEnd_; }
    pc::Machine& machine() { return *machine_; }
    // The program waits for the user once.
    void idle() { frontEnd_->idle(*machine_); }
    // Each readKey waits for a key, which lets the front end type the next one. More keys than the
    // script holds end in RunEnded.
    std::string readKeys(int count) {
        std::string keys;
        for (int i = 0; i < count; ++i) keys += machine_->readKey().text();
        return keys;
    }

private:
    // Declared before the machine so that it is destroyed after it.
    std::optional<HeadlessFrontEnd> frontEnd_;
    std::optional<pc::Machine> machine_;
};

TEST_F(Headless, TypesOneKeyAtATimeAndOnlyIntoAnEmptyBuffer) {
    start("AB{F1}");
    idle();
    EXPECT_EQ(machine().keyboard.pending(), 1u);
    // A is still unread, so these two turns add nothing and one key stays pending. Once poll has
    // taken it, the next idle types B.
    idle();
    idle();
    EXPECT_EQ(machine().keyboard.pending(), 1u);
    EXPECT_EQ(machine().keyboard.poll(), Key::character('A'));
    idle();
    EXPECT_EQ(machine().keyboard.poll(), Key::character('B'));
    // A function key reads as two characters, a zero and its scan code. The length is passed
    // because the text begins with a zero byte.
    EXPECT_EQ(readKeys(1), std::string("\0\x3B", 2));
}

TEST_F(Headless, DiscardingPendingKeysLosesNoneOfTheScript) {
    start("ABC");
    EXPECT_EQ(readKeys(1), "A");
    // B has not been typed yet, as no wait followed the reading of A, so the discard takes nothing
    // from the script.
    machine().keyboard.discard();
    EXPECT_EQ(readKeys(1), "B");
    machine().keyboard.discard();
    EXPECT_EQ(readKeys(1), "C");
}

TEST_F(Headless, LookingForAKeyWithoutWaitingTypesNothing) {
    start("{Esc}");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(machine().pollKey(), std::nullopt);
    // The three looks have not moved the clock either; the wait in readKey is what brings the Esc.
    EXPECT_EQ(machine().now().secondsSinceMidnight, VirtualClock::kStart.secondsSinceMidnight);
    EXPECT_EQ(readKeys(1), "\x1B");
}

// The look a playing macro takes between its keys is offered the script's next key only
// when that breaks in (Esc or a blank); any other key waits for the program to wait.
TEST_F(Headless, TheLookForABreakKeyIsOfferedOnlyEscOrABlank) {
    struct Case {
        const char* keys;
        std::optional<Key> offered;
    };
    for (const Case& c :
         {Case{"{Esc}A", Key::character(pc::kEsc)}, Case{" A", Key::character(' ')},
          Case{"A{Esc}", std::nullopt}, Case{"{F1}", std::nullopt}, Case{"", std::nullopt}}) {
        // A new start for each case keeps keys left over from one script out of the next.
        start(c.keys);
        // With A before Esc nothing is offered: the look considers the next key alone and does not
        // search further.
        EXPECT_EQ(machine().pollBreakKey(), c.offered) << c.keys;
        EXPECT_EQ(machine().pollBreakKey(), std::nullopt) << c.keys << ": one key, once";
    }
}

TEST_F(Headless, EndsTheRunWhenTheProgramWaitsWithTheScriptUsedUp) {
    start("Q");
    EXPECT_EQ(readKeys(1), "Q");
    // The script is empty and no key can come any more, so waiting raises RunEnded instead of
    // hanging.
    EXPECT_THROW(machine().readKey(), pc::RunEnded);

    start("");
    EXPECT_THROW(machine().readLine(), pc::RunEnded);
}

TEST_F(Headless, CarriesOutMouseEventsInTheTurnOfTheKeyAfterThem) {
    start("{Mouse 100,50}{Click}{RClick}{RClick}X{Mouse 7,8}");
    // One turn carries out the mouse events up to X and types X. The move to 7,8 stands after X
    // and is left for the next turn.
    idle();
    const pc::Mouse::Status status = machine().mouse.status();
    EXPECT_EQ(status.x, 100);
    EXPECT_EQ(status.y, 50);
    EXPECT_EQ(status.buttons, 0) << "a click is a press and a release";
    EXPECT_EQ(machine().mouse.presses(0).count, 1);
    EXPECT_EQ(machine().mouse.presses(1).count, 2);
    EXPECT_EQ(machine().keyboard.poll(), Key::character('X'));

    // The last mouse move still gets a turn of the program before the run ends.
    idle();
    EXPECT_EQ(machine().mouse.status().x, 7);
    // Nothing is left in the script now, so this further wait ends the run.
    EXPECT_THROW(idle(), pc::RunEnded);
}

TEST_F(Headless, TimeIsVirtualAndMovesWithWaitsTonesAndIdles) {
    start("AB");
    const double startSeconds = VirtualClock::kStart.secondsSinceMidnight;
    EXPECT_EQ(pc::dateText(machine().now()), "03-08-1990");
    machine().wait(2.5);
    // The tone's length is in ticks of 1/18.2 second, so 18.2 of them add one second to the 2.5
    // waited.
    machine().tone(3000, 18.2);
    EXPECT_DOUBLE_EQ(machine().now().secondsSinceMidnight, startSeconds + 3.5);
    idle();
    idle();
    // Each idle lasts one tick, so two of them add 2/18.2 second.
    EXPECT_DOUBLE_EQ(machine().now().secondsSinceMidnight, startSeconds + 3.5 + 2 / 18.2);
}

TEST_F(Headless, TakesAScreenshotWhereTheScriptSaysSo) {
    const auto shot = root() / "mid.png";
    // The shot is taken in the turn that types B, so it holds the pixel set before B is read and
    // not the one set after.
    start("A{Shot " + shot.string() + "}B");
    EXPECT_EQ(readKeys(1), "A");
    machine().display.setPixel(3, 2, 9);
    EXPECT_EQ(readKeys(1), "B");
    machine().display.setPixel(4, 2, 9);

    const ReadBack back = readPng(shot);
    ASSERT_EQ(back.width, 640);
    ASSERT_EQ(back.height, 350);
    EXPECT_EQ(back.at(3, 2), 9);
    EXPECT_EQ(back.at(4, 2), 0) << "drawn after the screenshot";
    EXPECT_TRUE(frontEnd().failures().empty());
}

TEST_F(Headless, KeepsGoingWhenAScreenshotCannotBeWrittenAndSaysSo) {
    // The folder named missing is not created, so the file cannot be written; the key after the
    // shot must arrive all the same.
    const auto shot = root() / "missing" / "mid.png";
    start("{Shot " + shot.string() + "}A");
    EXPECT_EQ(readKeys(1), "A");
    ASSERT_EQ(frontEnd().failures().size(), 1u);
    EXPECT_TRUE(frontEnd().failures()[0].starts_with(shot.string())) << frontEnd().failures()[0];
}

}  // namespace
}  // namespace kv
