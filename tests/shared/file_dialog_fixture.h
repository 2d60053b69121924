/*
 * Gives the file dialogue tests a machine with a scratch drive B:, a scripted keyboard and a
 * record of each screen on which the program waited. A test calls start(), puts files on B:,
 * queues keys, runs the dialogue over input(), and then examines screens() or the machine's text.
 * The front end, the shared state and the folders survive another start(), so a test that loops
 * has to clear the recorded screens itself.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "tests/support/fake_front_end.h"
#include "tests/support/scratch_folder.h"

namespace kv {

// Where a highlight bar lies on a waiting screen: the one run of marked cells on rows 1-24.
struct Bar {
    int row = 0;
    int column = 0;
    int width = 0;
    friend bool operator==(const Bar&, const Bar&) = default;
};

// Lets a failed comparison print the bar's place in words.
inline std::ostream& operator<<(std::ostream& out, const Bar& bar) {
    return out << "row " << bar.row << ", column " << bar.column << ", width " << bar.width;
}

inline std::optional<Bar> barOn(const test::WaitingScreen& screen) {
    for (int row = 1; row <= 24; ++row) {
        const std::string& marks = screen.marks[row - 1];
        const std::size_t first = marks.find('#');
        if (first == std::string::npos) continue;
        // Marks are '#' for a highlighted cell and '.' for a plain one. Sixteen dots and then
        // twelve '#' give first = 16 and end = 28, hence column 17, width 12. A bar that reaches
        // the right edge has no '.' after it and ends with the row.
        const std::size_t end = marks.find('.', first);
        const std::size_t last = end == std::string::npos ? marks.size() : end;
        return Bar{row, static_cast<int>(first) + 1, static_cast<int>(last - first)};
    }
    return std::nullopt;
}

// A machine over a scratch folder: the current directory is the empty folder "a", drive B:
// the folder "b", where the tests put their files.  The dialogues read through the program
// input over `state`.
class FileDialogTest : public pc::ScratchFolder {
protected:
    pc::Machine& start(pc::ScreenMode mode = pc::ScreenMode::kEga640) {
        std::filesystem::create_directories(root() / "a");
        std::filesystem::create_directories(root() / "b");
        pc::MachineConfig config;
        config.mode = mode;
        config.directory = root() / "a";
        config.drives = {{'B', root() / "b"}};
        frontEnd.keepsScreens = true;
        // The input is built over the machine, so it goes before that machine is replaced and is
        // made anew afterwards.
        input_.reset();
        machine_.emplace(config, frontEnd);
        input_.emplace(*machine_, state);
        return *machine_;
    }

    // Valid only after start(); before that the optional is empty.
    ProgramInput& input() { return *input_; }

    std::filesystem::path putOnB(const std::string& name) { return put("b/" + name); }

    void type(std::initializer_list<pc::Key> keys) {
        for (const pc::Key& key : keys) frontEnd.type(key);
    }

    const std::vector<test::WaitingScreen>& screens() const { return frontEnd.screens; }

    test::FakeFrontEnd frontEnd;
    SharedState state;

private:
    // Declared before the input, so the input is destroyed first.
    std::optional<pc::Machine> machine_;
    std::optional<ProgramInput> input_;
};

inline const pc::Key kUp = pc::Key::extended(pc::scan::kUp);
inline const pc::Key kDown = pc::Key::extended(pc::scan::kDown);
inline const pc::Key kLeft = pc::Key::extended(pc::scan::kLeft);
inline const pc::Key kRight = pc::Key::extended(pc::scan::kRight);
inline const pc::Key kHome = pc::Key::extended(pc::scan::kHome);
inline const pc::Key kEnd = pc::Key::extended(pc::scan::kEnd);
inline const pc::Key kPgUp = pc::Key::extended(pc::scan::kPgUp);
inline const pc::Key kPgDn = pc::Key::extended(pc::scan::kPgDn);
inline const pc::Key kEnterKey = pc::Key::character(pc::kEnter);
inline const pc::Key kEscKey = pc::Key::character(pc::kEsc);
inline const pc::Key kSpace = pc::Key::character(' ');

}  // namespace kv
