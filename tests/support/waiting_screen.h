#pragma once

#include <array>
#include <string>

#include "pc/machine/machine.h"

namespace kv::test {

// The screen as it stood while the program waited for a key.
struct WaitingScreen {
    pc::ScreenMode mode;
    std::array<std::string, 25> rows;   // the text read back, trailing blanks removed
    std::array<std::string, 25> marks;  // '#' for a cell whose top-left pixel is lit
};

inline WaitingScreen waitingScreen(const pc::Machine& machine) {
    WaitingScreen screen{machine.display.mode(), {}, {}};
    const int height = machine.text.cellHeight();
    for (int row = 1; row <= 25; ++row) {
        std::string text = machine.text.rowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        screen.rows[row - 1] = text;
        for (int column = 1; column <= machine.text.columns(); ++column) {
            const bool lit = machine.display.pixel(8 * (column - 1), height * (row - 1)) != 0;
            screen.marks[row - 1].push_back(lit ? '#' : '.');
        }
    }
    return screen;
}

}  // namespace kv::test
