/*
 * Runs the built executable as a separate process and judges it by what a user could see: exit
 * status, standard output and error, and the files it leaves. The tests go through kelvantor(),
 * which removes the display from the environment; headless() adds a key script and the scratch
 * folder as the suite's directory. Tests that need the graphing program use WithGraph, which skips
 * them when that program is not registered. The others cover the information options and input
 * that is refused with status 2.
 */
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "suite/startup.h"
#include "tests/frontend/headless/png_read_back.h"
#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/scratch_folder.h"

// POSIX leaves this declaration to the program. It stands outside the namespaces so that it names
// the C library's variable.
extern char** environ;

namespace kv {
namespace {

// The environment of this test without a display, so the executable never opens a window.
std::vector<std::string> environmentWithoutDisplay() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        // The '=' is part of the prefix, so only these two variables are dropped and others whose
        // names merely begin alike are kept.
        if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=")) continue;
        environment.emplace_back(entry);
    }
    return environment;
}

std::string line(const std::string& text, int number) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

// Runs `kelvantor` as a user would, in a scratch folder that is also the suite's directory.
class WholeProgram : public pc::ScratchFolder {
protected:
    ProcessResult kelvantor(std::vector<std::string> arguments) {
        return runKelvantor(arguments, environmentWithoutDisplay(), root());
    }
    // Writes the script to keys.txt in the scratch folder, so a second call in one test replaces
    // the first script. Further options follow the fixed ones.
    ProcessResult headless(const std::string& keys, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{"--headless", "--dir", root().string(), "--keys",
                                           put("keys.txt", keys).string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return kelvantor(arguments);
    }
};

// A user's session with the graphing program; skipped until the build has it.
class WithGraph : public WholeProgram {
protected:
    // The registry is filled in the test process, so nothing has to be launched to find out. A
    // skip in SetUp also keeps the test body from running.
    void SetUp() override {
        ProgramRegistry registry;
        registerPrograms(registry);
        if (registry.find("KVGRAPH") == nullptr) GTEST_SKIP() << "KVGRAPH is not built yet";
    }
};

TEST_F(WithGraph, ARunShowsItsTextScreenshotsAndTonesAsAUserWouldSeeThem) {
    const auto text = root() / "screen.txt", shot = root() / "end.png", mid = root() / "mid.png";
    const auto tones = put("tones.txt", "100 1\n");
    // Z is refused with a tone, the middle screenshot is taken before Q, and the script ends while
    // Q's question is still open. That is why the final text and picture show the prompt.
    const ProcessResult run = headless(
        "Z{Shot " + mid.string() + "}\nQ",
        {"--text", text.string(), "--screenshot", shot.string(), "--tones", tones.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const std::string rows = contentOf(text);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 25) << rows;
    EXPECT_EQ(line(rows, 1), "[QUIT] Enter Y to confirm:");

    const ReadBack end = readPng(shot);
    EXPECT_EQ(end.width, 640);
    EXPECT_EQ(end.height, 350);
    EXPECT_EQ(end.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(end.palette.size(), 16u);
    // The prompt is drawn in the top text row and the screenshot before Q does not have it.
    auto litInTopRow = [](const ReadBack& image) {
        int lit = 0;
        // 350 pixel lines over 25 text rows make 14 lines a row. Characters are 8 pixels wide, and
        // "[QUIT] Enter Y to confirm:" has 26 of them.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 8 * 26; ++x) lit += image.at(x, y) != 0;
        return lit;
    };
    EXPECT_GT(litInTopRow(end), 100);
    const ReadBack before = readPng(mid);
    ASSERT_EQ(before.width, 640);
    // Compares the whole pictures, so it fails if the middle screenshot was taken late or holds
    // the final screen.
    EXPECT_NE(before.indices, end.indices);

    // The refused Z sounds once; earlier lines of the log are kept.
    const std::string log = contentOf(tones);
    EXPECT_TRUE(log.starts_with("100 1\n")) << log;
    // The newlines on both sides demand a whole line, so "13000 0.1" would not count. The line put
    // in the log beforehand supplies the first newline.
    EXPECT_NE(log.find("\n3000 0.1\n"), std::string::npos) << log;
}

TEST_F(WithGraph, QuittingEndsTheRunAndWritesTheSettingsFile) {
    // Y answers the question that a lone Q leaves open. The folder starts without a settings file,
    // so the one found afterwards was written by this run.
    const ProcessResult run = headless("QY");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(root() / "TFR.KVZ"));
}

// A damaged settings file the user may not write: the suite starts on its defaults, and the
// save at the end says it cannot write the file, which stays as it was.
TEST_F(WithGraph, AReadOnlyDamagedSettingsFileIsReportedWhenSaved) {
    const auto settings = put("TFR.KVZ", "garbage\r\n");
    // This replaces the whole mode, leaving the owner nothing but reading. The test relies on an
    // ordinary user, as root normally passes over these bits.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    const auto text = root() / "screen.txt";
    const ProcessResult run = headless("QY", {"--text", text.string()});
    // A failed save is told on the screen and does not change the exit status.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(contentOf(settings), "garbage\r\n");
    EXPECT_NE(contentOf(text).find("75"), std::string::npos) << contentOf(text);
}

TEST_F(WholeProgram, HelpAndVersion) {
    // Neither call passes --headless, although the display is removed, so both options must be
    // answered without needing one.
    const ProcessResult version = kelvantor({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kelvantor 0.1.0\n");
    const ProcessResult help = kelvantor({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: kelvantor [options]\n")) << help.out;
}

TEST_F(WholeProgram, BadInputIsRefusedWithAMessageAndStatus2) {
    const std::string missing = (root() / "missing").string();
    // {Foo} opens the script's second line, hence 2:1 in the messages, with line and column
    // counted from 1.
    const std::string keys = put("bad-keys.txt", "Q\n{Foo}").string();
    // Each case pairs the arguments with the complete error output. The last two leave out
    // --headless: the first fails for want of a display, while the second shows that a bad script
    // is reported ahead of that.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--headless", "--bogus"},
         "kelvantor: unknown option '--bogus'\nTry 'kelvantor --help'.\n"},
        {{"--headless", "--screen", "vga"},
         "kelvantor: unknown --screen 'vga' (use ega, cga, cga320 or cga640)\nTry 'kelvantor "
         "--help'.\n"},
        {{"--headless", "--dir", missing},
         "kelvantor: --dir '" + missing + "': no such directory\n"},
        {{"--headless", "--keys", missing}, "kelvantor: --keys '" + missing + "': no such file\n"},
        {{"--headless", "--keys", keys}, "kelvantor: " + keys + ":2:1: unknown name {Foo}\n"},
        {{"--headless", "--text", missing + "/t.txt"},
         "kelvantor: --text '" + missing + "/t.txt': no such directory '" + missing + "'\n"},
        {{"--dir", root().string()}, "kelvantor: no display; use --headless\n"},
        {{"--dir", root().string(), "--keys", keys},
         "kelvantor: " + keys + ":2:1: unknown name {Foo}\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProcessResult run = kelvantor(arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(run.err, message);
    }
    EXPECT_FALSE(std::filesystem::exists(root() / "TFR.KVZ")) << "a refused run started the suite";
}

TEST_F(WholeProgram, AScreenshotTheScriptCannotWriteIsRefusedBeforeTheRun) {
    const std::string shot = (root() / "missing" / "s.png").string();
    const ProcessResult run = headless("{Shot " + shot + "}Q");
    // The folder is never created, and status 2 is the one refused options give, so a path inside
    // the script is treated like one on the command line.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kelvantor: {Shot} '" + shot + "': no such directory '" +
                           (root() / "missing").string() + "'\n");
}

}  // namespace
}  // namespace kv
