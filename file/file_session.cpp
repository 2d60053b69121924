/*
 * Asks the import program's questions and reads its files, turning the expected failures, an
 * abandoned file question or a missing file, into an empty result. Other errors pass through to
 * the caller.
 */
#include "file/file_session.h"

#include "file/file_messages.h"
#include "pc/files/dos_names.h"
#include "pc/files/text_files.h"

namespace kv {

std::string FileSession::message(int number) const {
    return tableEntry(state.importMessages, number);
}

std::string FileSession::lineAt(int row, std::string_view text) {
    machine.text.writeRow(row, text);
    // Columns count from 1, so a text of 10 characters puts the answer at column 11.
    machine.text.locate(row, static_cast<int>(text.size()) + 1);
    return input.line();
}

std::string FileSession::keyAt(int row, std::string_view text) {
    machine.text.writeRow(row, text);
    machine.text.locate(row, static_cast<int>(text.size()) + 1);
    const std::string key = input.key();
    // Enter has no character to show, so it is returned without an echo.
    if (key != kEnterAnswer) machine.text.print(key);
    return key;
}

void FileSession::report(std::string_view text) const {
    errors.show(std::string(text) + message(file_message::kPressEnter));
}

std::optional<std::string> FileSession::fileName(std::string_view text,
                                                 std::string_view extension) {
    FileNamePrompt prompt;
    prompt.text = std::string(text);
    prompt.extension = std::string(extension);
    prompt.drive = state.dataDrive;
    prompt.memoryNames = false;
    try {
        // With the data drive "B:", the answer "SALES" becomes "B:SALES", while "A:SALES" stays as
        // it is.
        const std::string name = input.fileName(prompt);
        // A name that gives its own drive is opened there.
        return pc::hasDrive(name) ? name : state.dataDrive + name;
    } catch (const CommandAbandoned&) {
        return std::nullopt;
    }
}

std::optional<std::string> FileSession::fileBytes(std::string_view name) {
    try {
        return pc::readFileBytes(machine.files.resolve(name));
    } catch (const pc::DosError& error) {
        // Only a missing file is reported here; a different DOS error is thrown on unchanged.
        if (error.number() != pc::err::kFileNotFound) throw;
        input.reportNotFound(name);
        return std::nullopt;
    }
}

}  // namespace kv
