/*
 * Checks the wide directory listing, both as lines of text and as the layout that says where each
 * name stands. Tests put files into a scratch folder, ask one DosFileSystem for the listing by
 * pattern, and compare rows, columns and widths. Some then feed shown names back through resolve,
 * which ties the listing to the files behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pc/files/dos_file_system.h"
#include "tests/support/scratch_folder.h"

namespace kv::pc {
namespace {

using ::testing::ElementsAre;

class WideListingTest : public ScratchFolder {
protected:
    DosFileSystem files{root()};
};

TEST_F(WideListingTest, ShowsFiveNamesToARowThenTheCount) {
    for (const char* name : {"alpha.kvd", "BETA.KVD", "C.KVD", "DELTA.KVD", "E.KVD", "F1234567.KVD",
                             "G.KV", "NOEXT"}) {
        put(name);
    }
    // A name padded to 8 and an extension of 4 with its dot make a field of 12, and four blanks
    // bring the next one to column 16. Five fields end at 4 * 16 + 12 = 76.
    EXPECT_THAT(files.wideListing("*.*"),
                ElementsAre("ALPHA   .KVD    BETA    .KVD    C       .KVD    DELTA   .KVD    "
                            "E       .KVD",
                            "F1234567.KVD    G       .KV     NOEXT", "        8 File(s)"));
}

TEST_F(WideListingTest, ReportsFileNotFoundWhenNothingMatches) {
    put("ONE.KVM");
    EXPECT_THAT(files.wideListing("*.KVD"), ElementsAre("File not found"));
    EXPECT_TRUE(files.wideListingLayout("*.KVD").names.empty());
}

TEST_F(WideListingTest, ShowsNamesBeyondDosRulesWholeInFieldsAsWideAsNeeded) {
    put("a b;rm *.kvd");
    put("A.KVD");
    put("B.KVD");
    put("C.KVD");
    put("quarterly results 2024.kvd");
    put("v1.2.kvd");
    const WideListing listing = files.wideListingLayout("*.KVD");
    // The long name is 26 wide, so as a fifth field at column 64 it would end at 90, and it moves
    // to the next row. The name after it starts at 32, the next multiple of 16. Names with a blank
    // or a second dot are not padded at the dot.
    EXPECT_THAT(listing.lines,
                ElementsAre("A B;RM *.KVD    A       .KVD    B       .KVD    C       .KVD",
                            "QUARTERLY RESULTS 2024.KVD      V1.2.KVD", "        6 File(s)"));
    ASSERT_EQ(listing.names.size(), 6u);
    EXPECT_EQ(listing.names[0].row, 0u);
    EXPECT_EQ(listing.names[0].column, 0u);
    EXPECT_EQ(listing.names[0].width, 12u);
    EXPECT_EQ(listing.names[4].row, 1u);
    EXPECT_EQ(listing.names[4].column, 0u);
    EXPECT_EQ(listing.names[4].width, 26u);
    EXPECT_EQ(listing.names[5].column, 32u);
}

// What a selector reads back from the listing must open the very file that was shown: the
// odd name literally (no shell ever sees it), an ordinary one as its name and extension.
TEST_F(WideListingTest, ShownNamesResolveBackToTheirFiles) {
    const auto odd = put("a b;rm *.kvd");
    const auto plain = put("Sales.kvd");
    // Differs from Sales.kvd in case alone, so the two need a host file system that tells case
    // apart. Both are shown alike.
    const auto twin = put("SALES.KVD");
    const WideListing listing = files.wideListingLayout("*.KVD");
    ASSERT_EQ(listing.names.size(), 3u);

    std::vector<std::filesystem::path> resolved;
    for (const WideListingName& name : listing.names) resolved.push_back(files.resolve(name.name));
    EXPECT_THAT(resolved, ElementsAre(odd, twin, plain));

    const std::string& firstLine = listing.lines[0];
    EXPECT_EQ(files.resolve(firstLine.substr(0, listing.names[0].width)), odd);
    const std::string field = firstLine.substr(listing.names[1].column, listing.names[1].width);
    // The field "SALES   .KVD" gives SALES up to the first blank and .KVD from offset 8, which
    // together name the upper-case file.
    const std::string base = field.substr(0, field.find(' '));
    EXPECT_EQ(files.resolve(base + field.substr(8)), twin);
}

TEST_F(WideListingTest, CutsANameTooLongForTheLine) {
    const std::string longName = std::string(100, 'x') + ".kvd";
    put(longName);
    put("A.KVD");
    const WideListing listing = files.wideListingLayout("*.KVD");
    EXPECT_THAT(listing.lines,
                ElementsAre("A       .KVD", std::string(79, 'X'), "        2 File(s)"));
    // Only the shown text is cut to 79 characters; the entry keeps the whole name in its host
    // spelling, so it can still be resolved.
    EXPECT_EQ(listing.names[1].name, longName);
}

}  // namespace
}  // namespace kv::pc
