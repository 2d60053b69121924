#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/core/dos_error.h"
#include "pc/machine/machine.h"
#include "shared/program/tones.h"

namespace kv {

// What makes one program's error handler its own: the tag its reports start with, the row
// they stand on, and what it does to its screen around them.  pc/core/README.md has the
// error policy this carries out.
struct ErrorReporting {
    std::string tag;  // "KVG Err: ", "[Error] ", ...
    int row = pc::TextScreen::kRows;
    // The signal that comes with every report.
    TonePair signal = tones::kErrorReport;
    // The program's own report for some errors; the others get the standard message.
    std::function<std::optional<std::string>(const pc::DosError&)> ownMessage;
    // Before a report is shown (a playing macro ends, the screen gets ready) and after its
    // key, with the row cleared again.
    std::function<void()> beforeReport;
    std::function<void()> afterReport;
    // Puts the program's screen back after a command ended in a reported run-time error.
    std::function<void()> restoreScreen;
    // Tidies up after an abandoned command (CommandAbandoned: Esc at a question, or the end
    // of a playing macro): the prompt and status rows, the recording.
    std::function<void()> abandonCommand;
};

// The standard report: the tag, the error number, " at line: ", the place, " Press <Ent>".
std::string errorMessage(std::string_view tag, const pc::DosError& error);

// A program's error handler: runs its commands and reports what they raise.
class ErrorHandler {
public:
    ErrorHandler(pc::Machine& machine, ErrorReporting reporting);

    // Runs one command of the command loop.  A run-time error it raises is reported and the
    // screen restored; an abandoned command is tidied up.  Either way the loop goes on with
    // its next command.
    void runCommand(const std::function<void()>& command) const;

    // Reports a run-time error by its number.  File not found (53) and file exists (58) are
    // expected conditions, handled where they arise, and pass here unreported.  True when a
    // report was shown.
    bool report(const pc::DosError& error) const;

    // The error tones, `message` on the cleared report row, one key awaited, the row cleared.
    void show(std::string_view message) const;

private:
    pc::Machine& machine_;
    ErrorReporting reporting_;
};

}  // namespace kv
