// The rules of the one program input: Esc abandons a command, the main prompt takes Esc as
// its answer, a playing macro answers in place of the user, a recording keeps what the user
// gave, an arrow key at a file-name prompt opens the selector, and the end of a macro gives a
// dialogue Enter and a beep.
#include "shared/input/program_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "shared/macro/macro.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace ns = number_setting;

const pc::Key kEnterKey = pc::Key::character(pc::kEnter);

class ProgramInputTest : public ::testing::Test {
protected:
    static pc::MachineConfig config(const std::filesystem::path& directory) {
        pc::MachineConfig c;
        c.directory = directory;
        return c;
    }

    // Puts a macro straight into the state without reading a file. Reading starts at position 0,
    // and macroPlaying makes the input take its answers from the text.
    void play(std::string text) {
        state.macroText = std::move(text);
        state.macroPosition = 0;
        state.macroPlaying = 1;
    }
    void record() { state.settingNumbers[ns::kMacroRecording] = 1; }

    std::string row(int number) const {
        std::string text = machine.text.rowText(number);
        // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased and the result is empty.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    FileNamePrompt dataFilePrompt() const {
        return {"Enter file name:", "KVD", "", true, false, {}};
    }

    // The order counts, as members are initialised in the order declared: machine needs folder and
    // frontEnd, and input needs machine and state.
    test::TempFolder folder;
    test::FakeFrontEnd frontEnd;
    pc::Machine machine{config(folder.path()), frontEnd};
    SharedState state;
    ProgramInput input{machine, state};
};

TEST_F(ProgramInputTest, EscAtACommandsQuestionAbandonsItAndDropsTheRecording) {
    const MenuQuestion question{"[Alter] Colour Frame", "", 9, 20};
    FileNamePrompt macroPrompt = dataFilePrompt();
    // With this set, Esc in the listing abandons the command at once; without it, Esc only goes
    // back to the prompt.
    macroPrompt.selectorEscLeaves = true;
    folder.write("ALPHA.KVD", "");
    const struct {
        const char* name;
        const char* keys;
        std::function<void()> ask;
    } cases[] = {
        {"a key", "{Esc}", [&] { input.key(question); }},
        {"a line", "Sal{Esc}", [&] { input.line(); }},
        {"a file name", "SA{Esc}", [&] { input.fileName(dataFilePrompt()); }},
        {"the listing of a macro prompt", "{Down}{Esc}", [&] { input.fileName(macroPrompt); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a recording under way that already holds "GA", so that both the
        // flag and the text can be seen to go.
        record();
        state.macroText = "GA";
        frontEnd.typeScript(c.keys);

        EXPECT_THROW(c.ask(), CommandAbandoned);

        EXPECT_FALSE(macroRecording(state));
        EXPECT_EQ(state.macroText, "");
    }
}

TEST_F(ProgramInputTest, AtTheMainPromptEscIsTheAnswerAndLettersComeUpperCased) {
    const MenuQuestion mainPrompt{"G)raph A)lter Q)uit", "", 1, 19};
    // At key() the same Esc would throw CommandAbandoned; here it comes back as an ordinary
    // answer.
    frontEnd.typeScript("g{Esc}");

    EXPECT_EQ(input.mainPromptKey(mainPrompt), "G");
    EXPECT_EQ(input.mainPromptKey(mainPrompt), kEscAnswer);
}

TEST_F(ProgramInputTest, APlayingMacroAnswersKeysLinesAndNamesAndItsEndAbandons) {
    // A bare letter answers a key, and text between semicolons answers a line or a name. The three
    // reads below use up the whole text, so the fourth finds the end.
    play("g;Sales 1990;;B:DATA;");

    EXPECT_EQ(input.key(), "G");
    EXPECT_EQ(input.line(), "Sales 1990");
    EXPECT_EQ(input.fileName(dataFilePrompt()), "B:DATA");
    EXPECT_EQ(frontEnd.idles, 0) << "the user was not asked";
    EXPECT_EQ(row(1), "Enter file name:") << "the prompt is shown while a macro plays";

    EXPECT_THROW(input.key(), CommandAbandoned);
    EXPECT_FALSE(macroPlays(state));
}

TEST_F(ProgramInputTest, ARecordingKeepsTheUsersKeysLinesAndNames) {
    record();
    frontEnd.typeScript("g{Enter}Sales{Enter}b:x{Enter}");

    EXPECT_EQ(input.key(), "G");
    EXPECT_EQ(input.key(), kEnterAnswer);
    EXPECT_EQ(input.line(), "Sales");
    EXPECT_EQ(input.fileName(dataFilePrompt()), "b:x");

    // Enter is recorded as 0. Lines and names stand between semicolons with CR LF after them, the
    // form in which a macro can play them back. The key is kept as "G", while the name keeps its
    // small letters.
    EXPECT_EQ(state.macroText, "G0;Sales;\r\n;b:x;\r\n");
}

TEST_F(ProgramInputTest, AnArrowAtAFileNamePromptPicksFromTheSelectorAndOnlyThePickIsRecorded) {
    folder.write("ALPHA.KVD", "");
    folder.write("BETA.KVD", "");
    // A marker pixel: it shows later whether the selector put back the graphics it covered.
    machine.display.setPixel(300, 150, 1);
    record();
    // Down opens the listing, Right moves from ALPHA to BETA and Enter picks it. Neither arrow may
    // appear in the recording.
    frontEnd.typeScript("{Down}{Right}{Enter}");

    EXPECT_EQ(input.fileName(dataFilePrompt()), "BETA.KVD");

    EXPECT_EQ(state.macroText, ";BETA.KVD;\r\n");
    EXPECT_EQ(machine.display.pixel(300, 150), 1) << "the screen under the listing is back";
}

TEST_F(ProgramInputTest, EscInTheSelectorGoesBackToThePromptWithTheTextTyped) {
    folder.write("ALPHA.KVD", "");
    // Right opens the selector and Esc closes it with "AL" still at the prompt, so "PHA" completes
    // the word. The result has no ".KVD", which shows that it was typed and not picked.
    frontEnd.typeScript("AL{Right}{Esc}PHA{Enter}");

    EXPECT_EQ(input.fileName(dataFilePrompt()), "ALPHA");
    EXPECT_EQ(row(1), "Enter file name:ALPHA");
}

TEST_F(ProgramInputTest, AtTheEndOfAMacroADialogueGetsEnterAndABeepWhereACommandIsAbandoned) {
    play("A");
    EXPECT_EQ(input.dialogueKey(), pc::Key::character('A'));
    EXPECT_EQ(input.dialogueKey(), kEnterKey);
    EXPECT_EQ(frontEnd.tones.size(), 2u) << "the two-tone beep";

    play("A");
    EXPECT_EQ(input.key(), "A");
    EXPECT_THROW(input.key(), CommandAbandoned);
    // The front end's list of tones is not emptied in between, so a count still at 2 means that
    // nothing new sounded.
    EXPECT_EQ(frontEnd.tones.size(), 2u) << "no beep for a command";
}

TEST_F(ProgramInputTest, AProgramWithoutScreensOfItsOwnGetsThePlainPromptLineAndReports) {
    // The first Enter ends the line; the second is kept for the report further down.
    frontEnd.typeScript("North{Enter}{Enter}");

    EXPECT_EQ(input.askLine("Region:"), "North");
    EXPECT_EQ(row(1), "Region:North");

    // A macro is set playing before the report, which must take the user's Enter and not the
    // waiting "G".
    play("GA");
    input.reportNotFound("B:GONE.KVD");
    EXPECT_EQ(row(1), "B:GONE.KVD not found. Press <Ent>");
    EXPECT_TRUE(frontEnd.usedUp()) << "the report waited for the user's key";
    EXPECT_FALSE(macroPlays(state)) << "a macro ends at an error report";
}

}  // namespace
}  // namespace kv
