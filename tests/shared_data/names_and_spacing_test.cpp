/*
 * Checks three small lookups that need no shared state: memory numbers to names and back from a
 * typed answer, data type codes to letters, and the spacing of points on the graph. Input without
 * a result gives an empty text or an empty optional, not an error.
 */
#include <gtest/gtest.h>

#include "shared/data/data_types.h"
#include "shared/data/memory_names.h"
#include "shared/data/point_spacing.h"

namespace kv {
namespace {

TEST(MemoryNames, EveryNamedMemoryHasOneCharacter) {
    std::string names;
    // Memory 13, the work memory, adds nothing: fourteen calls give thirteen characters, with U
    // for memory 12.
    for (int memory = 0; memory <= 13; ++memory) names += memoryName(memory);
    EXPECT_EQ(names, "0123456789TEU");
}

TEST(MemoryNames, AnAnswerNamesMemories0To11) {
    // An answer is one or two digits or a single letter. 12 is turned down although that memory
    // exists, and a leading blank is not skipped.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"9", 9},
        {"07", 7},
        {"10", 10},
        {"11", 11},
        {"T", 10},
        {"e", 11},
        {"12", std::nullopt},
        {"U", std::nullopt},
        {"", std::nullopt},
        {"123", std::nullopt},
        {" 7", std::nullopt},
        {"-1", std::nullopt},
        {"TE", std::nullopt},
    };
    for (const auto& [answer, memory] : cases) EXPECT_EQ(askedMemory(answer), memory) << answer;
    EXPECT_EQ(kMemoryPrompt, "Memory must be 0-9, T or E. <Ent>");
}

TEST(DataTypes, LettersOfTheCodes) {
    std::string letters;
    // The codes -2 and 7 have no letter; the dot after each code keeps their empty results
    // visible.
    for (const int code : {12, 4, 2, 1, 0, -1, -2, 7})
        letters += std::string(dataTypeLetter(code)) + ".";
    EXPECT_EQ(letters, "M.Q.H.Y.S.O...");
}

TEST(PointSpacing, TheRoomBetweenTheFrameColumnsSharedByThePointsShown) {
    struct Case {
        const char* name;
        SpacingInputs inputs;
        std::optional<PointSpacing> expected;
    };
    // Without a minimum 12 points get a spacing of 5, so a minimum of 3 changes nothing. For 60
    // points the minimum of 4 takes hold and the step rises to 1.25. Compression on the wide
    // screen brings 5 down to 1, but not with a fixed scale.
    const Case cases[] = {
        {"no points", {.graphPoints = 0, .zoomWidth = 5}, std::nullopt},
        {"all points",
         {.graphPoints = 12, .leftFrameColumn = 4, .rightFrameColumn = 78},
         PointSpacing{5, 1}},
        {"zoomed",
         {.graphPoints = 100, .zoomWidth = 23, .leftFrameColumn = 4, .rightFrameColumn = 78},
         PointSpacing{3, 1}},
        {"at least one",
         {.graphPoints = 500, .leftFrameColumn = 4, .rightFrameColumn = 78},
         PointSpacing{1, 1}},
        {"at least the minimum",
         {.graphPoints = 60, .leftFrameColumn = 4, .rightFrameColumn = 78, .minimumSpacing = 4},
         PointSpacing{4, 1.25F}},
        {"step never below one",
         {.graphPoints = 12, .leftFrameColumn = 4, .rightFrameColumn = 78, .minimumSpacing = 3},
         PointSpacing{5, 1}},
        {"compressed on the wide screen",
         {.graphPoints = 12,
          .leftFrameColumn = 4,
          .rightFrameColumn = 78,
          .compressed = true,
          .wideScreen = true},
         PointSpacing{1, 1}},
        {"compressed with a fixed scale",
         {.graphPoints = 12,
          .leftFrameColumn = 4,
          .rightFrameColumn = 78,
          .compressed = true,
          .fixedScale = true,
          .wideScreen = true},
         PointSpacing{5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PointSpacing> spacing = pointSpacing(c.inputs);
        ASSERT_EQ(spacing.has_value(), c.expected.has_value());
        // Both are empty here, and an empty optional must not be dereferenced.
        if (!spacing) continue;
        EXPECT_EQ(spacing->spacing, c.expected->spacing);
        EXPECT_FLOAT_EQ(spacing->step, c.expected->step);
    }
}

}  // namespace
}  // namespace kv
