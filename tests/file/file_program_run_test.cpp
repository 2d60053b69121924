// The built executable: File I, R and K of the graphing program start the import and file
// program, which does the request and hands back; --import does an import without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "pc/files/text_files.h"
#include "shared/data/data_file_reader.h"
#include "shared/shared_state.h"
#include "tests/suite/whole_program/run_kelvantor.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace kv {
namespace {

// The bank a data file gives when the graphing program loads it.
std::unique_ptr<SharedState> loaded(const std::filesystem::path& file) {
    auto state = std::make_unique<SharedState>();
    pc::InputFile input = pc::InputFile::open(file);
    const ReadResult read = readDataFile(*state, input, ReadMode::kLoad);
    // EXPECT rather than ASSERT: a partial read fails the test but still hands back the state, so
    // the caller's own checks also report what did arrive.
    EXPECT_EQ(read.end, ReadResult::End::kComplete) << file;
    return state;
}

// Points are numbered from 1, so element 0 is left out: a count of 3 copies values[1] to
// values[3], and a count of 0 gives an empty vector.
std::vector<Single> valuesOf(const DataMemory& memory) {
    const auto count = static_cast<std::ptrdiff_t>(memory.count);
    return {memory.values.begin() + 1, memory.values.begin() + 1 + count};
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder. The runs
// within one test share it: a source file written once serves several runs, and what one run
// leaves behind is still there for the next.
class FileProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(KV_BINARY_DIR) + "/suite/kelvantor")) {
            // A skip raised in SetUp also keeps the test body from running, so no test tries to
            // start a missing executable.
            GTEST_SKIP() << "kelvantor is not built";
        }
    }

    ProcessResult run(const std::string& keys) {
        folder.write("keys.txt", keys);
        return runHeadless(folder.path(), folder / "keys.txt");
    }

    // Both names are taken inside the test's folder and passed on as full paths. A refusal comes
    // back in the result's status and err, for the caller to check.
    ProcessResult import(const std::string& source, const std::string& out) {
        return runKelvantor(
            {"--import", (folder / source).string(), "--out", (folder / out).string()}, {},
            folder.path());
    }

    std::string screen() { return folder.read("screen.txt"); }

    test::TempFolder folder;
};

// The record C;X2;K99 names no row, so it stays in row 2 and puts 99 in column 2, which must not
// reach the series. Enter alone takes the default answer, and the name SALES typed at the end is
// saved as SALES.KVD.
TEST_F(FileProgramRun, FileInputReadsASylkColumnSavesItAndReturnsToTheGraph) {
    // Column 1 from row 1: the text above the values titles the series; column 2 is not read.
    folder.write("SALES.SLK",
                 "ID;PGNUMERIC;N;E\r\nC;Y1;X1;K\"Sales\"\r\nC;Y2;X1;K10\r\nC;X2;K99\r\n"
                 "C;Y3;X1;K20\r\nC;Y4;X1;K30\r\nE\r\n");
    // Monthly from 01/90, the default count, down a column, column 1 from row 1, saved.
    const ProcessResult result =
        run("FIS"
            "SALES.SLK{Enter}"
            "M{Enter}"
            "{Enter}"
            "C{Enter}{Enter}"
            "X"
            "YSALES{Enter}");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(screen().find("Alter Draw File"), std::string::npos) << "back at the graph\n"
                                                                   << screen();

    const auto state = loaded(folder / "SALES.KVD");
    const DataMemory& memory = state->bank.memories[0];
    EXPECT_EQ(memory.title, "Sales");
    // Only three cells of the column hold numbers, yet the count is the default 12. ASSERT stops
    // here on a wrong count, because the next check takes three elements from the copy and would
    // run past its end with fewer.
    ASSERT_EQ(memory.count, 12) << "a SYLK import gives the count asked for";
    const std::vector<Single> values = valuesOf(memory);
    EXPECT_EQ(std::vector<Single>(values.begin(), values.begin() + 3),
              (std::vector<Single>{10, 20, 30}));
    EXPECT_EQ(state->dataType, 12);
    EXPECT_EQ(memory.monthOrLowX, 1);
    EXPECT_EQ(memory.yearOrXStep, 90);
}

// Each run ends while the dialogue waits after what it showed.
TEST_F(FileProgramRun, TheDialogueRefusesWhatItCannotTakeAndEscLeavesIt) {
    folder.write("NOID.SLK", "C;Y1;X1;K5\r\nE\r\n");
    folder.write("VALUES.TXT", "1 2 3\r\n");
    struct Case {
        const char* keys;
        const char* shown;
    };
    // The date 1/9 is refused because the year needs two digits. The status stays 0 in each case:
    // a refusal in the dialogue appears on the screen, while the command line import reports one
    // with status 1.
    for (const Case c : {Case{"FISNOID.SLK{Enter}", "NOID.SLK is no SYLK file"},
                         Case{"FIAVALUES.TXT{Enter}M1/9{Enter}", "Give the start date"},
                         Case{"FIAMISSING.TXT{Enter}", "MISSING.TXT not found"},
                         Case{"FIS{Esc}", "Alter Draw File"}}) {
        const ProcessResult result = run(c.keys);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(screen().find(c.shown), std::string::npos) << c.keys << "\n" << screen();
    }
}

TEST_F(FileProgramRun, ImportOnTheCommandLineWritesTheDataFileOrRefusesWithTheMessage) {
    folder.write("SALES.CSV", "Month,Sales,\"Costs, net\"\r\n1990-01,10,4\r\n1990-02,12,5\r\n");
    const ProcessResult written = import("SALES.CSV", "SALES.KVD");
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.err, "");
    const auto state = loaded(folder / "SALES.KVD");
    // The Month column supplies the dates, so the first memory holds Sales and not the file's
    // first column.
    EXPECT_EQ(state->bank.memories[0].title, "Sales");
    EXPECT_EQ(state->bank.memories[1].title, "Costs; net") << "a comma would split the item";
    EXPECT_EQ(valuesOf(state->bank.memories[1]), (std::vector<Single>{4, 5}));
    EXPECT_EQ(state->dataType, 12) << "the dates are monthly";

    struct Refused {
        const char* file;
        const char* bytes;
        const char* message;
    };
    for (const Refused c :
         {Refused{"NOID.SLK", "C;Y1;X1;K5\r\nE\r\n", "kelvantor: NOID.SLK is no SYLK file"},
          Refused{"OPEN.CSV", "a,\"b\r\n1,2\r\n", "OPEN.CSV has a quote"},
          Refused{"NOTES.TXT", "1 2 3\r\n", "NOTES.TXT is no .csv"}}) {
        folder.write(c.file, c.bytes);
        // The cases share one folder and one output name, so an OUT.KVD written by an earlier
        // refused import would also fail the later checks.
        const ProcessResult refused = import(c.file, "OUT.KVD");
        EXPECT_EQ(refused.status, 1) << c.file;
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "OUT.KVD")) << c.file;
    }
    EXPECT_EQ(import("MISSING.CSV", "OUT.KVD").status, 1);
}

TEST_F(FileProgramRun, RenameAndKillWorkInsideTheFolderOnly) {
    struct Case {
        const char* name;
        const char* keys;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        const char* shown;  // on the screen at the end; empty for none
    };
    // A new name typed without an extension gets .KVD: B becomes B.KVD, and C therefore meets the
    // C.KVD already there.
    const Case cases[] = {
        {"rename", "FR{Enter}A.KVD{Enter}B{Enter}", {"B.KVD", "C.KVD"}, {"A.KVD"}, ""},
        {"kill", "FK{Enter}A.KVD{Enter}", {"C.KVD"}, {"A.KVD"}, ""},
        // The run ends while the report waits for its key.
        {"outside the folder",
         "FR{Enter}A.KVD{Enter}..\\..\\X{Enter}",
         {"A.KVD"},
         {},
         "KVFILE Err: 64"},
        {"onto a file",
         "FR{Enter}A.KVD{Enter}C{Enter}",
         {"A.KVD", "C.KVD"},
         {},
         "C.KVD exists already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a B.KVD left by the rename case or the previous screen.txt would still be
        // there for the next case. It has to come before the two writes below.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        folder.write("A.KVD", "a");
        folder.write("C.KVD", "c");
        const ProcessResult result = run(c.keys);
        ASSERT_EQ(result.status, 0) << result.err;
        for (const char* file : c.present)
            EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
        for (const char* file : c.absent)
            EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
        if (*c.shown != '\0') {
            EXPECT_NE(screen().find(c.shown), std::string::npos) << screen();
        }
    }
}

}  // namespace
}  // namespace kv
