/*
 * Runs a program's commands and turns the run-time errors they throw into a message that waits for
 * a key. runCommand catches, report decides whether and with what text to speak, and show draws
 * the text between the program's hooks. Other exceptions, such as ProgramSwitch, pass through.
 */
#include "shared/program/error_handler.h"

#include <utility>

#include "shared/input/program_input.h"
#include "shared/program/tones.h"

namespace kv {

// Tag "[Error] ", number 61 and place "chain" give "[Error] 61 at line: chain Press <Ent>".
std::string errorMessage(std::string_view tag, const pc::DosError& error) {
    return std::string(tag) + std::to_string(error.number()) + " at line: " + error.place() +
           " Press <Ent>";
}

ErrorHandler::ErrorHandler(pc::Machine& machine, ErrorReporting reporting)
    : machine_(machine), reporting_(std::move(reporting)) {}

void ErrorHandler::runCommand(const std::function<void()>& command) const {
    try {
        command();
    } catch (const CommandAbandoned&) {
        // Hooks are optional, and calling an empty std::function would throw.
        if (reporting_.abandonCommand) reporting_.abandonCommand();
    } catch (const pc::DosError& error) {
        // An error that report passes over leaves the screen unrestored too.
        if (report(error) && reporting_.restoreScreen) reporting_.restoreScreen();
    }
}

bool ErrorHandler::report(const pc::DosError& error) const {
    if (error.number() == pc::err::kFileNotFound || error.number() == pc::err::kFileAlreadyExists) {
        return false;
    }
    std::optional<std::string> message;
    if (reporting_.ownMessage) message = reporting_.ownMessage(error);
    show(message ? *message : errorMessage(reporting_.tag, error));
    return true;
}

void ErrorHandler::show(std::string_view message) const {
    if (reporting_.beforeReport) reporting_.beforeReport();
    sound(machine_, reporting_.signal);
    machine_.text.writeRow(reporting_.row, message);
    machine_.readKey();
    machine_.text.writeRow(reporting_.row, {});
    if (reporting_.afterReport) reporting_.afterReport();
}

}  // namespace kv
