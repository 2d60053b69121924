/*
 * Checks reading of text files: as lines, raw bytes, comma-separated items and numbers, and the
 * errors raised on opening. Most reading tests build the file from bytes in memory, while the
 * opening tests use real files in a scratch folder. The ways of reading share one position, so
 * they can be mixed on the same file. Reading on at the end raises error 62, so callers ask
 * atEnd() first.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/files/text_files.h"
#include "raises_dos_error.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Reads up to the end as atEnd() sees it, which for lines is code 26 or the last byte, whichever
// comes first.
std::vector<std::string> allLines(InputFile& file) {
    std::vector<std::string> lines;
    while (!file.atEnd()) lines.push_back(file.readLine());
    return lines;
}

TEST(InputFileLines, EndAtCrLfLfOrBareCrAndStopAtCode26) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // CR LF counts as one line end, so "\r\r\n" is a bare CR followed by a CR LF and gives two
    // empty lines. A line end at the very end adds no further line, and text after code 26 is not
    // returned.
    const Case cases[] = {
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\rB\r", {"A", "B"}},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"\n\r", {"", ""}},
        {"\r\r\n", {"", ""}},
        {" A \r\n", {" A "}},
        {"A\r\n\x1A"
         "B\r\n",
         {"A"}},
        {"A\x1A\r\nB", {"A"}},
        {"!H one\rtwo\r\n\r\n", {"!H one", "two", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        InputFile file = InputFile::fromBytes(c.bytes);
        EXPECT_THAT(allLines(file), ElementsAreArray(c.lines)) << testing::PrintToString(c.bytes);
        // Even where bytes remain behind code 26, a further line read is past the end.
        EXPECT_TRUE(raisesDosError(62, [&] { file.readLine(); }));
    }
}

TEST(InputFileBytes, ReadRawBytesThroughCode26ToTheTrueEnd) {
    InputFile file = InputFile::fromBytes(
        "AB\x1A\x1A"
        "CD");
    EXPECT_EQ(file.readBytes(1), "A");
    EXPECT_EQ(file.readBytes(0), "");
    // Asking for more than is left returns the rest, here 5 bytes. Error 62 comes only when
    // nothing is left at all.
    EXPECT_EQ(file.readBytes(100),
              "B\x1A\x1A"
              "CD");
    EXPECT_EQ(file.position(), 6u);
    EXPECT_TRUE(raisesDosError(62, [&] { file.readBytes(1); }));
}

TEST(InputFileItems, ReadAsTheOldItemInputDid) {
    // A comma or line end closes an item, blanks around it are dropped, and quotes protect a
    // comma. An empty line gives an empty item. The open quote runs over the line end up to the
    // next quote, the one before "shut", and what follows it up to the end of that line is
    // skipped.
    InputFile file = InputFile::fromBytes(
        "1,89,24,112\r\n"
        "Sales, net\r\n"
        "  \"Q1, 2024\" , next  \r\n"
        "\r\n"
        "\"open quote\n"
        "\"shut\"tail\r\n"
        "last");
    std::vector<std::string> items;
    while (!file.atEnd()) items.push_back(file.readItem());
    EXPECT_THAT(items, ElementsAre("1", "89", "24", "112", "Sales", "net", "Q1, 2024", "next", "",
                                   "open quote\n", "last"));
    EXPECT_TRUE(raisesDosError(62, [&] { file.readItem(); }));
}

TEST(InputFileNumbers, ReadPlainAndExponentFormsAndTextAsZero) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops where the text no longer fits a number: "12 kg" gives 12 and "1E" gives 1. "D"
    // works as an exponent sign like "E", and a number too small to hold becomes 0.
    const Case cases[] = {
        {"5", 5},        {"  -3.25", -3.25}, {".5", 0.5}, {"-.875", -0.875}, {"1.5E+07", 1.5e7},
        {"2e-3", 0.002}, {"1D3", 1000},      {"+4", 4},   {"12 kg", 12},     {"7.", 7},
        {"1E", 1},       {"abc", 0},         {"  ", 0},   {"-", 0},          {".", 0},
        {"1e-999", 0},   {"\"42\"", 42},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(InputFile::fromBytes(c.text).readNumber(), c.value) << c.text;
    }
    // A number too large to hold is an overflow error and not an infinity.
    EXPECT_TRUE(raisesDosError(6, [] { InputFile::fromBytes("1E999").readNumber(); }));
}

TEST(InputFileNumbers, ReadADataBlockHeaderAndItsValues) {
    InputFile file =
        InputFile::fromBytes("1,89,3,112\r\nTitle\r\nUnits\r\n1.5\r\n-2\r\n1.5E+07\r\n");
    std::vector<double> header;
    // The fourth number must also use up its line end, or the first item below would come back
    // empty instead of "Title".
    for (int i = 0; i < 4; ++i) header.push_back(file.readNumber());
    EXPECT_THAT(header, ElementsAre(1, 89, 3, 112));
    EXPECT_EQ(file.readItem(), "Title");
    EXPECT_EQ(file.readItem(), "Units");
    std::vector<double> values;
    while (!file.atEnd()) values.push_back(file.readNumber());
    EXPECT_THAT(values, ElementsAre(1.5, -2, 1.5e7));
}

class InputFileOpen : public ScratchFolder {};

TEST_F(InputFileOpen, ReadsTheWholeFile) {
    // A long first line followed by a short one shows that neither the line nor the file is cut
    // off at some smaller size.
    const std::string big(20000, 'x');
    InputFile file = InputFile::open(put("BIG.KVD", big + "\r\nend"));
    EXPECT_EQ(file.readLine(), big);
    EXPECT_EQ(file.readLine(), "end");
    EXPECT_TRUE(file.atEnd());
}

TEST_F(InputFileOpen, ReportsMissingFilesFoldersAndFoldersAsFiles) {
    put("FILE.KVD");
    EXPECT_TRUE(raisesDosError(53, [&] { InputFile::open(root() / "MISSING.KVD"); }));
    EXPECT_TRUE(raisesDosError(76, [&] { InputFile::open(root() / "NOPE/MISSING.KVD"); }));
    // A file used as if it were a folder counts as a missing path (76), not as a missing file
    // (53).
    EXPECT_TRUE(raisesDosError(76, [&] { InputFile::open(root() / "FILE.KVD/INSIDE.KVD"); }));
    EXPECT_TRUE(raisesDosError(70, [&] { InputFile::open(root()); }));
}

TEST_F(InputFileOpen, RefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
    // Opening a pipe for reading normally waits until someone writes to it, and /dev/zero has no
    // end. Without the refusal this test would hang instead of fail.
    const fs::path fifo = root() / "PIPE.KVD";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path endless = root() / "ZERO.KVD";
    fs::create_symlink("/dev/zero", endless);
    for (const fs::path& path : {fifo, endless}) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_TRUE(raisesDosError(70, [&] { InputFile::open(path); }));
    }
}

TEST_F(InputFileOpen, ReadsNoMoreThanTheLongestFileOfItsKind) {
    // With a limit of 4 the remaining six bytes are not seen, and the file counts as ended after
    // "0123".
    InputFile file = InputFile::open(put("LONG.KVP", "0123456789"), 4);
    EXPECT_EQ(file.readBytes(100), "0123");
    EXPECT_TRUE(file.atEnd());
}

TEST_F(InputFileOpen, ReportsAFileThatMayNotBeRead) {
    // Root is not held back by permission bits, so the open would succeed and the test would fail
    // for no good reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root may read every file";
    const auto path = put("LOCKED.KVD", "x");
    ::chmod(path.c_str(), 0);
    EXPECT_TRUE(raisesDosError(70, [&] { InputFile::open(path); }));
}

}  // namespace
}  // namespace kv::pc
