// The editor program on a scripted machine: typing, the printer set-up, the limits, errors,
// leaving, and a macro driving it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/files/text_files.h"
#include "shared/program/program_host.h"
#include "suite/prompt_tables.h"
#include "tests/support/scripted_machine.h"
#include "texted/texted_program.h"

namespace kv {
namespace {

// The editor started by the graphing program with a request, run over a key script.
class EditorRun {
public:
    // The defaults start on an empty text NOTE.KVT. A test that wants the file loaded at the start
    // passes "E" and writes the file before run(), since nothing is read until then.
    explicit EditorRun(std::string_view extension = "KVT", std::string_view request = "C") {
        registry_.add("KVGRAPH", [](pc::Machine&, SharedState&, ProgramHost&) {});
        SharedState& s = *rig.state;
        s.switchCode = switch_code::kNormal;
        s.originCode = origin_code::kFromGraph;
        s.subCommand = std::string(request);
        s.settingTexts[text_setting::kEditorExtension] = std::string(extension);
        s.dataFileName = "NOTE";
        s.editorMessages = editorMessageTexts();
    }

    // The program the editor handed back to, or "" when it still waits with the script used up.
    std::string run(std::string_view keys) {
        // These keys go behind whatever a test has queued on the front end already, so keys and
        // actions set up before run() are played first.
        rig.frontEnd.typeScript(keys);
        ProgramHost host(registry_);
        try {
            runTextEditorProgram(rig.machine, *rig.state, host);
        } catch (const ProgramSwitch& next) {
            // The editor leaves by throwing, and the exception carries the name of the program to
            // go on with. Catching it here means the registered KVGRAPH is not started.
            return next.next;
        } catch (const pc::RunEnded&) {
        }
        // Reached when the script ran out while the editor was still asking for a key, so "" in a
        // test means that the editor did not leave.
        return "";
    }

    // Row `row` of the text window without the cursor, a block where it stands on a blank.
    std::string row(int row) const {
        std::string shown = rig.row(row);
        // The cursor is drawn as a DB hex block. After typing "AB" the row reads "AB" plus the
        // block, and dropping that one character gives "AB" again.
        if (shown.ends_with("\xDB")) shown.pop_back();
        return shown;
    }
    // The status line up to the date.
    std::string status() const {
        const std::string row = rig.row(23);
        // Cut before the date, so that the expected strings hold only the line, column and total.
        // Without " Date:" in the row, find() gives npos and the whole row is returned.
        return row.substr(0, row.find(" Date:"));
    }
    bool sounded(double frequency, double ticks) const {
        return std::ranges::count(rig.frontEnd.tones,
                                  test::FakeFrontEnd::Sounded{frequency, ticks}) > 0;
    }

    test::ScriptedMachine rig;

private:
    ProgramRegistry registry_;
};

// Lines "L1", "L2", ... as a file.
std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "L" + std::to_string(i) + "\r\n";
    return text;
}

TEST(EditorProgram, TypingAtColumn76InInsertModeDropsTheCharacterAndGoesOnToTheNextLine) {
    EditorRun editor;
    EXPECT_EQ(editor.run("{Ins}{Ctrl+Right}x"), "");
    EXPECT_EQ(editor.row(1), "") << "the character was not stored";
    EXPECT_EQ(editor.status(), "Line: 2 Col: 1 Total lines=  2");
    EXPECT_TRUE(editor.sounded(4000, 0.2));
    EXPECT_NE(editor.row(23).find("Overtype mode."), std::string::npos) << "insert mode ended";
}

TEST(EditorProgram, TheSetUpCodesGoInFrontOfTheTextAndAResetEndsTheJob) {
    struct Case {
        const char* keys;  // typed on the set-up screen
        std::string setup;
    };
    // The literals are split after \x1b because a hex escape takes every hex digit that follows:
    // written in one piece, the E or the 0 would become part of the escape. The reset \x1b@ comes
    // first in each case, and the keys x and 6 add nothing to it.
    for (const Case& c : {Case{"CE",
                               "\x1b@\x1b\x0f\x1b"
                               "E"},
                          Case{"", "\x1b@"},
                          Case{"8",
                               "\x1b@\x1b"
                               "0"},
                          Case{"x6", "\x1b@"}}) {
        SCOPED_TRACE(c.keys);
        EditorRun editor;
        editor.run(std::string("AB{Enter}{F8}") + c.keys + "{Enter}");
        const std::string blank(76, ' ');
        // Each line is printed at its full width: "AB" and 74 blanks make 76, and the empty line
        // that Enter added is 76 blanks. The set-up codes stand directly before the first line,
        // after the heading, and the closing \x1b@ resets the printer.
        EXPECT_EQ(editor.rig.folder.read("LPT1.PRN"),
                  "File: NOTE Date: 01-01-1990 Time: 00:00:00\r\n\r\n" + c.setup + "AB" +
                      blank.substr(2) + "\r\n" + blank + "\r\n\x1b@");
    }
    EditorRun left;
    left.run("AB{F8}C{Esc}");
    EXPECT_FALSE(std::filesystem::exists(left.rig.folder / "LPT1.PRN")) << "Esc prints nothing";
}

TEST(EditorProgram, AfterAPrinterErrorTheTextIsKeptAndEditingGoesOn) {
    EditorRun editor;
    std::filesystem::create_directory(editor.rig.folder / "LPT1.PRN");  // cannot be opened
    editor.rig.frontEnd.typeScript("kept{F8}{Enter}");
    // The action stands in the queue between the keys above and those run() adds, so it looks at
    // row 25 while the message is still waiting for its Enter.
    editor.rig.frontEnd.act([](pc::Machine& machine) {
        std::string row = machine.text.rowText(25);
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), "Check printer. Press <Ent>");
    });
    // Enter dismisses the message and R answers the restart question; then the script is used up
    // with the editor still running.
    EXPECT_EQ(editor.run("{Enter}R"), "");
    const std::vector<std::string>& prompts = editor.rig.frontEnd.prompts;
    EXPECT_NE(std::ranges::find(prompts, "[R]estart or Exit editor:"), prompts.end());
    EXPECT_EQ(editor.row(1), "kept");
    EXPECT_EQ(editor.status(), "Line: 1 Col: 5 Total lines=  1");
}

TEST(EditorProgram, LeavingOffersToSaveAChangedTextOfAnyLength) {
    EditorRun editor;
    // A key text set before the run and compared after it shows that the editor puts back the
    // function keys it found.
    editor.rig.machine.keyboard.setFunctionKey(1, "=H");
    // Y answers the offer to save, and Enter alone takes the name shown in the prompt, NOTE, to
    // which the extension KVT is added.
    EXPECT_EQ(editor.run("note{F5}Y{Enter}"), "KVGRAPH");
    EXPECT_EQ(editor.rig.folder.read("NOTE.KVT"), "note\r\n");
    EXPECT_EQ(editor.rig.state->originCode, kFromTextEditor);
    EXPECT_EQ(editor.rig.machine.keyboard.functionKey(1), "=H") << "the caller's keys are back";

    // Moving the cursor does not mark the text as changed, so offerToSave() returns true at once
    // and F5 leaves.
    EditorRun unchanged;
    EXPECT_EQ(unchanged.run("{Down}{F5}"), "KVGRAPH") << "nothing to save: no question";
    EditorRun cancelled;
    EXPECT_EQ(cancelled.run("x{F5}{Esc}"), "") << "Esc stays in the editor";
    EXPECT_FALSE(std::filesystem::exists(cancelled.rig.folder / "NOTE.KVT"));
}

TEST(EditorProgram, AFailedSaveIsReportedAndTheEditorKeepsTheText) {
    EditorRun editor;
    std::filesystem::create_directory(editor.rig.folder / "NOTE.KVT");  // no file can go there
    editor.rig.frontEnd.typeScript("note{F5}Y{Enter}");
    // "Disk error." is the message of the second try block in saveFile(), so opening the output
    // succeeds here and the directory in the way only stops the write or the commit.
    editor.rig.frontEnd.act([](pc::Machine& machine) {
        std::string row = machine.text.rowText(24);
        EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), "Disk error. Press <Ent>:");
    });
    // saveFile() returns false, offerToSave() passes that on, and F5 therefore does not leave.
    EXPECT_EQ(editor.run("{Enter}"), "") << "the text was not saved, so the editor stays";
    EXPECT_EQ(editor.row(1), "note");
    EXPECT_TRUE(std::filesystem::is_directory(editor.rig.folder / "NOTE.KVT"));
}

TEST(EditorProgram, F2TakesADriveLetterOrAPathAndRefusesAnythingElse) {
    struct Case {
        const char* typed;
        const char* drive;
    };
    // A letter is made upper case and gets its colon, and a path gets a closing backslash because
    // file names are appended to it directly. "1" is refused with a message and an empty answer
    // returns early, so both keep A:.
    for (const Case c : {Case{"b", "B:"}, Case{"C:", "C:"}, Case{"\\DATA", "\\DATA\\"},
                         Case{"1", "A:"}, Case{"", "A:"}}) {
        SCOPED_TRACE(c.typed);
        EditorRun editor;
        editor.rig.state->dataDrive = "A:";
        editor.run(std::string("{F2}") + c.typed + "{Enter}");
        EXPECT_EQ(editor.rig.state->dataDrive, c.drive);
    }
}

TEST(EditorProgram, ALongLineReadInBecomesThreeLines) {
    EditorRun editor;
    std::string line;
    // The letters repeat every 26 characters, which does not divide 76, so the pieces start with
    // different letters (a, y and w) and a swapped or shifted piece would fail the comparison.
    for (int i = 0; i < 200; ++i) line += static_cast<char>('a' + i % 26);
    editor.rig.folder.write("LONG.KVT", line + "\r\nafter\r\n");
    editor.run("{F9}LONG{Enter}");
    EXPECT_EQ(editor.row(1), line.substr(0, 76));
    EXPECT_EQ(editor.row(2), line.substr(76, 76));
    EXPECT_EQ(editor.row(3), line.substr(152));
    EXPECT_EQ(editor.row(4), "after");
    // 200 characters give 76 + 76 + 48, three lines, and "after" is the fourth. There is no fifth,
    // empty line because a file read into an untouched text replaces it instead of being inserted
    // above the cursor's line.
    EXPECT_EQ(editor.status(), "Line: 1 Col: 1 Total lines=  4");
}

// Each run starts from the file read at once, the cursor on line 1.
TEST(EditorProgram, The100LineLimitHoldsForEveryCommandThatAddsLines) {
    struct Case {
        const char* what;
        std::string file;
        const char* keys;
        const char* status;
        const char* lastRow;  // row 22 after the keys, then F7
    };
    const Case cases[] = {
        {"a long file read at the start", numberedLines(120), "{F7}",
         "Line: 100 Col: 1 Total lines=100", "L100"},
        {"F3 inserts what fits", numberedLines(60), "{F3}50{Enter}{F7}",
         "Line: 100 Col: 1 Total lines=100", "L60"},
        {"F3 with a full text", numberedLines(120), "{F3}{F7}", "Line: 100 Col: 1 Total lines=100",
         "L100"},
        {"F4 deletes what there is", numberedLines(60), "{F4}500{Enter}",
         "Line: 1 Col: 1 Total lines=  1", ""},
        {"F9 with more than 94 lines", numberedLines(95), "{F9}{Enter}{F7}",
         "Line: 95 Col: 1 Total lines= 95", "L95"},
        {"Enter on line 100", numberedLines(120), "{F7}{Enter}", "Line: 100 Col: 1 Total lines=100",
         "L100"},
        {"Ctrl+PgDn and Down on the last lines", numberedLines(99),
         "{Ctrl+PgDn}{Ctrl+PgDn}{Ctrl+PgDn}{Ctrl+PgDn}{Ctrl+PgDn}{F7}{Down}{Down}",
         "Line: 100 Col: 1 Total lines=100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRun editor("KVT", "E");
        editor.rig.folder.write("NOTE.KVT", c.file);
        editor.run(c.keys);
        EXPECT_EQ(editor.status(), c.status);
        // Row 22 is the bottom of the text window, where F7 puts the last line of a text that
        // fills the window.
        EXPECT_EQ(editor.row(22), c.lastRow);
    }
}

TEST(EditorProgram, AMacroTypesTextSavesItAndLeaves) {
    EditorRun editor("KVM", "C");
    SharedState& s = *editor.rig.state;
    // In the macro text an extended key is a zero byte and its scan code: 'D' is 44 hex, F10, and
    // '?' is 3F hex, F5. The zero is added as a single char because a string built from a literal
    // would stop at it.
    s.macroPlaying = 1;
    // A typed answer, F10 with the name as its answer, then F5.
    s.macroText = std::string(";Hi there;") + '\0' + 'D' + ";AUTO;" + '\0' + '?';
    // F10 has saved the text and cleared its changed mark, so the F5 that follows asks nothing and
    // the macro needs no answer for it.
    EXPECT_EQ(editor.run(""), "KVGRAPH");
    EXPECT_EQ(editor.rig.folder.read("AUTO.KVM"), "Hi there\r\n");
    EXPECT_EQ(s.settingTexts[text_setting::kLastMacroName], "AUTO");
    EXPECT_EQ(s.dataFileName, "NOTE") << "a macro's name does not become the data file's";

    EditorRun ended;
    ended.rig.state->macroPlaying = 1;
    ended.rig.state->macroText = ";ab;";
    EXPECT_EQ(ended.run(""), "");
    EXPECT_EQ(ended.status(), "Line: 1 Col: 3 Total lines=  1")
        << "the end of the macro is no Enter";
}

}  // namespace
}  // namespace kv
