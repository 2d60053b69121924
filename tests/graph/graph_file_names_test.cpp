// File names typed at the graphing program's prompts or played from macros: where they lead.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include "pc/files/dos_names.h"
#include "pc/input/key.h"
#include "tests/graph/graph_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using test::StartedGraph;

// Whether `folder` holds an entry whose name starts with `start`, ignoring case.
bool holdsNameStartingWith(const fs::path& folder, const std::string& start) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (pc::sameDosName(name.substr(0, start.size()), start)) return true;
    }
    return false;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string replaced(std::string text, const std::string& mark, const std::string& by) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), by);
        at += by.size();
    }
    return text;
}

// "@" in the keys and the macro stands for a name just beside the suite's folder, so that a
// file there shows a name that left it.
TEST(GraphFileNamesTest, ANameStaysInsideTheSuitesFolder) {
    const struct {
        const char* what;
        const char* keys;
        const char* macro;   // played with File M when not empty
        const char* inside;  // the file the name made in the folder, empty for none
    } cases[] = {
        {"typed with ..", "FS..\\@\r", "", ""},
        {"data save in a macro", "FMOUT\r", "FS;../@;", ""},
        {"picture save in a macro", "FMOUT\r", "=S;../@;", ""},
        {"up and down again", "FSDATA\\..\\..\\@\r", "", ""},
        {"typed from the root", "FS/ABS\r", "", "ABS.KVD"},
        {"from the root in a macro", "FMOUT\r", "=S;\\ABS;", "ABS.GEB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGraph g;
        const fs::path outside = g.folder.path().parent_path();
        const std::string beside = g.folder.path().filename().string() + "_out";
        fs::create_directory(g.folder / "DATA");
        g.start();
        if (*c.macro) g.folder.write("OUT.KVM", replaced(c.macro, "@", beside) + "\r\n");
        g.frontEnd.type(replaced(c.keys, "@", beside));

        g.runLoop();

        EXPECT_FALSE(holdsNameStartingWith(outside, beside));
        if (*c.inside) {
            EXPECT_TRUE(fs::exists(g.folder / c.inside));
        }
    }
}

std::string dataFileTitled(const std::string& title) {
    return "1,90,1,112\r\n" + title + "\r\n\r\n1\r\n";
}

// Which of the two files was taken: the title it loaded, or the picture its macro saved.
std::string loadedTitle(StartedGraph& g) { return g.state->bank.memories[0].title; }
std::string playedMacro(StartedGraph& g) {
    for (const char* played : {"Upper", "Lower"}) {
        if (holdsNameStartingWith(g.folder.path(), std::string(played) + "PIC.")) return played;
    }
    return "";
}

// Two host files whose names differ only by case show as two names in the listing; the one
// under the bar is the one taken.
TEST(GraphFileNamesTest, TheFilePickedInTheListingIsTheOneTakenWhenNamesDifferByCase) {
    const struct {
        const char* command;
        const char* extension;
        std::string upperFile;  // the contents of the upper-case and the lower-case file
        std::string lowerFile;
        std::function<std::string(StartedGraph&)> taken;
    } cases[] = {
        {"FL", "KVD", dataFileTitled("Upper"), dataFileTitled("Lower"), loadedTitle},
        {"FM", "KVM", "=S;UPPERPIC;\r\n", "=S;LOWERPIC;\r\n", playedMacro},
    };
    for (const auto& c : cases) {
        for (const bool second : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (second ? " second name" : " first name"));
            StartedGraph g;
            g.folder.write(std::string("LOWER.") + c.extension, c.upperFile);
            g.folder.write("lower." + lowerCase(c.extension), c.lowerFile);
            g.start();
            g.frontEnd.type(c.command);
            g.frontEnd.type(pc::Key::extended(pc::scan::kDown));
            if (second) g.frontEnd.type(pc::Key::extended(pc::scan::kRight));
            g.frontEnd.type("\r");

            EXPECT_FALSE(g.runLoop());

            EXPECT_EQ(c.taken(g), second ? "Lower" : "Upper");
        }
    }
}

}  // namespace
}  // namespace kv
