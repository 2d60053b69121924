/*
 * Checks which picture type choosePictureType gives for each kind of screen and answer. A TypeRig
 * joins a machine in the wanted mode to a scripted input, which supplies the keys and records the
 * menu questions asked.
 */
#include "shared/pictures/picture_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/fake_front_end.h"
#include "tests/support/scripted_input.h"

namespace kv {
namespace {

// A machine showing `mode`, whose user answers the picture-type question from a list.
struct TypeRig {
    explicit TypeRig(pc::ScreenMode mode) : machine(config(mode), frontEnd) {}
    static pc::MachineConfig config(pc::ScreenMode mode) {
        pc::MachineConfig c;
        c.mode = mode;
        return c;
    }
    // The order of these members matters: the machine is constructed with frontEnd, and input with
    // both machine and state, so each must follow what it uses.
    test::FakeFrontEnd frontEnd;
    pc::Machine machine;
    SharedState state;
    test::ScriptedInput input{machine, state};
};

TEST(PictureTypeTest, ACgaScreenHasOnePictureTypeAndAsksNothing) {
    for (const pc::ScreenMode mode : {pc::ScreenMode::kCga320, pc::ScreenMode::kCga640}) {
        TypeRig rig(mode);
        // A key is ready, so a question asked by mistake would be answered and then show up in the
        // record.
        rig.input.keys({"C"});
        EXPECT_EQ(choosePictureType(rig.input), PictureType::kCga);
        EXPECT_TRUE(rig.input.asked.empty());
    }
}

TEST(PictureTypeTest, AnEgaScreenAsksForMonochromeOrColourAndEscAbandons) {
    // Only C gives colour. Enter and an unrelated key such as X both give monochrome, without the
    // question being put again.
    const struct {
        std::string answer;
        std::optional<PictureType> type;  // nothing: the command is abandoned
    } cases[] = {
        {"C", PictureType::kEgaColour},
        {"M", PictureType::kEgaMonochrome},
        {"\r", PictureType::kEgaMonochrome},
        {"X", PictureType::kEgaMonochrome},
        {"\x1b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TypeRig rig(pc::ScreenMode::kEga640);
        rig.input.keys({c.answer});
        if (c.type) {
            EXPECT_EQ(choosePictureType(rig.input), c.type);
        } else {
            EXPECT_THROW(choosePictureType(rig.input), CommandAbandoned);
        }
        const std::vector<MenuQuestion>& questions = rig.input.asked;
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].line1, "[EGA] Monochrome or Colour picture:");
        // Columns count from 1: "[EGA] " fills six, and the 20 characters of "Monochrome or
        // Colour" run from 7 to 26.
        EXPECT_EQ(questions[0].firstColumn, 7);
        EXPECT_EQ(questions[0].lastColumn, 26);
    }
}

}  // namespace
}  // namespace kv
