// The text the editor keeps: lines from a file, the file it saves, and the 100-line limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texted/text_lines.h"

namespace kv {
namespace {

TEST(TextLines, AFileLineBecomes76CharacterPiecesWithNothingLost) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    // An empty line still yields one empty piece, otherwise blank lines of a file would vanish. An
    // exact 76 yields no empty second piece, and 255 is 3 x 76 + 27.
    for (const Case& c : {Case{0, {0}}, Case{76, {76}}, Case{77, {76, 1}}, Case{200, {76, 76, 48}},
                          Case{255, {76, 76, 76, 27}}}) {
        std::string line;
        for (std::size_t i = 0; i < c.length; ++i) line += static_cast<char>('A' + i % 26);
        const std::vector<std::string> pieces = piecesOf(line);
        std::vector<std::size_t> lengths;
        std::string joined;
        for (const std::string& piece : pieces) {
            lengths.push_back(piece.size());
            joined += piece;
        }
        EXPECT_EQ(lengths, c.pieces) << c.length;
        EXPECT_EQ(joined, line);
    }
}

TEST(TextLines, SavingWritesEveryLineThroughTheLastOneWithTextWithoutTrailingBlanks) {
    TextLines text;
    EXPECT_EQ(savedText(text), "") << "an empty text";
    // A new text has one line already, so five lines put in above it make 6.
    text.insertLines(1, {"first  ", "", "  third", "", ""});
    EXPECT_EQ(text.count(), 6) << "the cursor's empty line stays below what was put in";
    EXPECT_EQ(text.line(1).size(), 76u);
    EXPECT_EQ(savedText(text), "first\r\n\r\n  third\r\n");
}

TEST(TextLines, NoEditTakesTheTextPast100Lines) {
    TextLines text;
    text.reach(90);
    EXPECT_EQ(text.insertLines(5, std::vector<std::string>(20, "x")), 10);
    EXPECT_EQ(text.count(), 100);
    EXPECT_EQ(text.line(5).substr(0, 1), "x");
    EXPECT_EQ(text.line(15).substr(0, 1), " ") << "the lines below were kept, not pushed out";
    EXPECT_EQ(text.insertBlank(1, 1), 0);
    text.reach(150);
    EXPECT_EQ(text.count(), 100);

    text.remove(98, 10);
    EXPECT_EQ(text.count(), 97) << "only the lines there are go";
    text.remove(1, 100);
    EXPECT_EQ(text.count(), 1) << "the text keeps its first line";
}

TEST(TextLines, InsertingAtTheLastColumnLosesOnlyWhatIsPushedOffTheEnd) {
    TextLines text;
    text.overtype(1, 76, 'Z');
    text.overtype(1, 1, 'B');
    // The insertion moves B to column 2 and Z out of column 76, which is why nothing follows "AB".
    text.insert(1, 1, 'A');
    EXPECT_EQ(text.trimmed(1), "AB");
    text.erase(1, 1);
    EXPECT_EQ(text.trimmed(1), "B");
    EXPECT_EQ(text.line(1).size(), 76u);
    EXPECT_TRUE(text.changed());
}

}  // namespace
}  // namespace kv
