#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/machine/machine.h"
#include "shared/input/program_input.h"
#include "shared/program/error_handler.h"
#include "shared/shared_state.h"

namespace kv {

// What every request of the import program works with.
struct FileSession {
    pc::Machine& machine;
    SharedState& state;
    ProgramInput& input;
    const ErrorHandler& errors;

    // An entry of the program's message table.
    std::string message(int number) const;

    // `text` on the cleared `row`, then a line typed after it, or one key (echoed).
    std::string lineAt(int row, std::string_view text);
    std::string keyAt(int row, std::string_view text);

    // The error beep, `text` and "Press <Ent>" on the report row, until a key comes.
    void report(std::string_view text) const;

    // A file name asked with `text`, the selector listing `extension` on the data drive; the
    // name comes back with the drive in front.  Esc leaves the request: nothing.
    std::optional<std::string> fileName(std::string_view text, std::string_view extension);

    // The bytes of a file; a missing one is reported and gives nothing.
    std::optional<std::string> fileBytes(std::string_view name);
};

}  // namespace kv
