#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "texted/text_lines.h"

namespace kv {

// The printer reset every set-up string starts with: ESC "@".
inline constexpr std::string_view kPrinterReset = "\x1b@";

// The bytes a set-up code key adds to the set-up string (upper case), or nothing for a key
// that is no code.
std::optional<std::string> setupCodeOf(char key);

// The set-up screen: the user picks print styles by their letters, each added to the set-up
// string in the order typed, then Enter prints.  Nothing when the user leaves with Esc.  The
// screen is left for the caller to draw again.
std::optional<std::string> askPrinterSetup(pc::Machine& machine, ProgramInput& input);

// What is sent to the printer, line by line: the header, an empty line, the set-up string
// (with no line end) in front of the first text line, every line of the text as kept (76
// characters), and a printer reset that ends the job.
struct PrintJob {
    std::string header;
    std::string setup;
};
std::vector<std::string> printJobLines(const PrintJob& job, const TextLines& text);

}  // namespace kv
