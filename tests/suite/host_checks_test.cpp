/*
 * Tests the checks on host paths, which answer with nothing when a path will do and with a message
 * naming the option or script entry when it will not. Folders and the key file must exist already;
 * an output file need not, but its folder must, and it cannot be a folder itself. The fixture
 * builds options that pass inside a scratch folder, and the tests then spoil one path at a time.
 */
#include "suite/host_checks.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace kv {
namespace {

class HostChecks : public pc::ScratchFolder {
protected:
    // Options whose every path is sound.
    Options soundOptions() {
        Options options;
        options.directory = root();
        options.drives['B'] = root();
        options.keys = put("keys.txt", "Q");
        options.printer = root() / "lpt1.prn";
        options.screenshot = root() / "shot.png";
        options.text = root() / "screen.txt";
        // This output already exists, so the test can tell if a check empties it. The other three
        // outputs are left missing to show that none is created.
        options.tones = put("tones.txt", "3000 0.1\n");
        return options;
    }
};

TEST_F(HostChecks, SoundPathsPassAndNothingIsCreatedOrChanged) {
    EXPECT_EQ(checkHostPaths(soundOptions()), std::nullopt);
    EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"keys.txt", "tones.txt"}));
    EXPECT_EQ(contentOf(root() / "tones.txt"), "3000 0.1\n");
}

TEST_F(HostChecks, EachBadPathIsNamedInTheMessage) {
    const std::filesystem::path missing = root() / "missing";
    // Only the opening quote is here, so that a case can add more of the path, such as "/p",
    // before closing it.
    const std::string m = "'" + missing.string();
    put("file.txt");
    const std::string file = "'" + (root() / "file.txt").string() + "'";
    const std::pair<std::function<void(Options&)>, std::string> cases[] = {
        {[&](Options& o) { o.directory = missing; }, "--dir " + m + "': no such directory"},
        {[&](Options& o) { o.directory = root() / "file.txt"; },
         "--dir " + file + ": no such directory"},
        {[&](Options& o) { o.drives['C'] = missing; }, "--drive C: " + m + "': no such directory"},
        {[&](Options& o) { o.keys = missing; }, "--keys " + m + "': no such file"},
        {[&](Options& o) { o.keys = root(); }, "--keys '" + root().string() + "': no such file"},
        {[&](Options& o) { o.printer = missing / "p"; },
         "--printer " + m + "/p': no such directory " + m + "'"},
        {[&](Options& o) { o.screenshot = missing / "s.png"; },
         "--screenshot " + m + "/s.png': no such directory " + m + "'"},
        {[&](Options& o) { o.text = root(); }, "--text '" + root().string() + "': is a directory"},
        {[&](Options& o) { o.tones = root() / "file.txt" / "t"; },
         "--tones " + file.substr(0, file.size() - 1) + "/t': no such directory " + file},
    };
    for (const auto& [spoil, message] : cases) {
        Options options = soundOptions();
        spoil(options);
        EXPECT_EQ(checkHostPaths(options), message);
    }
}

TEST_F(HostChecks, ScreenshotsOfTheScriptAreChecked) {
    const auto missing = root() / "missing" / "a.png";
    // Script entries that are keys are passed over; only the screenshots have a path to check.
    EXPECT_EQ(checkScriptOutputs({pc::Key::character('A'), Screenshot{root() / "a.png"}}),
              std::nullopt);
    EXPECT_EQ(checkScriptOutputs({Screenshot{root() / "a.png"}, Screenshot{missing}}),
              "{Shot} '" + missing.string() + "': no such directory '" +
                  missing.parent_path().string() + "'");
}

TEST_F(HostChecks, AFileWithoutAFolderIsWrittenInTheCurrentOne) {
    // The current folder belongs to the whole process, so it has to be put back for the tests that
    // follow.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(root());
    EXPECT_EQ(checkWritable("plain.txt", "--text"), std::nullopt);
    std::filesystem::current_path(here);
    EXPECT_TRUE(namesIn(root()).empty());
}

}  // namespace
}  // namespace kv
