#include "shared/pictures/picture_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kv {
namespace {

TEST(PictureTypeTest, ACgaScreenHasOnePictureTypeAndAsksNothing) {
    for (const pc::ScreenMode mode : {pc::ScreenMode::kCga320, pc::ScreenMode::kCga640}) {
        const pc::Display display(mode);
        int asked = 0;
        const auto type = choosePictureType(display, [&](const MenuQuestion&) {
            ++asked;
            return std::string("C");
        });
        EXPECT_EQ(type, PictureType::kCga);
        EXPECT_EQ(asked, 0);
    }
}

TEST(PictureTypeTest, AnEgaScreenAsksForMonochromeOrColour) {
    const struct {
        std::string answer;
        std::optional<PictureType> type;
    } cases[] = {
        {"C", PictureType::kEgaColour},
        {"M", PictureType::kEgaMonochrome},
        {"\r", PictureType::kEgaMonochrome},
        {"X", PictureType::kEgaMonochrome},
        {"\x1b", std::nullopt},
    };
    const pc::Display display(pc::ScreenMode::kEga640);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<MenuQuestion> questions;
        const auto type = choosePictureType(display, [&](const MenuQuestion& question) {
            questions.push_back(question);
            return c.answer;
        });
        EXPECT_EQ(type, c.type);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].line1, "[EGA] Monochrome or Colour picture:");
        EXPECT_EQ(questions[0].firstColumn, 7);
        EXPECT_EQ(questions[0].lastColumn, 26);
    }
}

}  // namespace
}  // namespace kv
