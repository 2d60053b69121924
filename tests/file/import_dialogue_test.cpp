// The import dialogue driven key by key, its screen and tones in view.
#include <gtest/gtest.h>

#include <algorithm>

#include "file/import_dialogue.h"
#include "file/import_source.h"
#include "shared/input/program_input.h"
#include "shared/program/error_handler.h"
#include "shared/program/tones.h"
#include "tests/support/scripted_machine.h"

namespace kv {
namespace {

// Each run ends at the save question, with the reading still on the screen.
TEST(ImportDialogue, TheScreenFollowsASylkReadingAndEachStoredValueIsAcknowledged) {
    struct Case {
        const char* count;  // typed at the record count
        std::vector<std::string> rows;
        int acknowledged;  // one for each value stored
    };
    const Case cases[] = {
        {"",
         {"C;Y1;X1;K\"Sales\"", "C;Y2;X1;K10 *DATA*", "C;X2;K99", "C;Y3;X1;K20 *DATA*",
          "C;Y4;X1;K30 *DATA*", "E", ""},
         3},
        {"2",
         {"C;Y1;X1;K\"Sales\"", "C;Y2;X1;K10 *DATA*", "C;X2;K99", "C;Y3;X1;K20 *DATA*", ""},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        test::ScriptedMachine rig;
        rig.folder.write("SALES.SLK",
                         "ID;PGNUMERIC;N;E\r\nC;Y1;X1;K\"Sales\"\r\nC;Y2;X1;K10\r\nC;X2;K99\r\n"
                         "C;Y3;X1;K20\r\nC;Y4;X1;K30\r\nE\r\n");
        // A plain series, down column 1 from row 1.
        rig.frontEnd.typeScript(std::string("SALES.SLK{Enter}S") + c.count +
                                "{Enter}C{Enter}{Enter}X");
        ProgramInput input(rig.machine, *rig.state);
        const ErrorHandler errors(rig.machine, {});
        FileSession session{rig.machine, *rig.state, input, errors};
        EXPECT_THROW(runImport(session, *sourceOfLetter("S")), pc::RunEnded);

        std::vector<std::string> rows;
        for (int row = 1; row <= static_cast<int>(c.rows.size()); ++row) {
            rows.push_back(rig.row(row));
        }
        EXPECT_EQ(rows, c.rows);
        const test::FakeFrontEnd::Sounded acknowledge{tones::kAcknowledge.frequency,
                                                      tones::kAcknowledge.ticks};
        EXPECT_EQ(std::ranges::count(rig.frontEnd.tones, acknowledge), c.acknowledged);
    }
}

}  // namespace
}  // namespace kv
