/*
 * Carries out the editor's drive, read and save commands. Reading starts with the offer to save,
 * which may itself run a save, and a false result along that path stops the command that asked.
 * Typed names become a file by way of the current name, drive and extension, and the name last
 * read or saved is the next default. The changed mark of the text decides whether the user is
 * asked at all, so it is cleared only once text and file agree.
 */
#include <vector>

#include "pc/core/dos_error.h"
#include "pc/files/dos_names.h"
#include "pc/files/text_files.h"
#include "shared/program/tones.h"
#include "texted/editor_messages.h"
#include "texted/editor_session.h"

namespace kv {

namespace {

namespace em = editor_message;

// Compared with the lines already in the text, not with those in the file: at 95 lines reading is
// refused, at 94 it goes ahead and takes what fits.
constexpr std::size_t kMostLinesToRead = 94;
constexpr std::string_view kPressEnter = " Press <Ent>:";

// Errors of opening a file to read that mean it is not there to be read.
bool isMissing(const pc::DosError& error) {
    switch (error.number()) {
        case pc::err::kFileNotFound:
        case pc::err::kPathNotFound:
        case pc::err::kBadFileName:
        case pc::err::kDiskNotReady: return true;
        default: return false;
    }
}

// A drive letter ("B", "b:") or a path from "\" on, as the prefix of every file name.
std::optional<std::string> drivePrefixOf(std::string_view typed) {
    if (!typed.empty() && typed.front() == '\\') {
        std::string path(typed);
        // The prefix is joined directly to a name or pattern such as *.KVM, so without the closing
        // backslash the last folder and the name would run together.
        if (path.back() != '\\') path += '\\';
        return path;
    }
    const std::string upper = upperCase(typed);
    if (upper.empty() || upper.front() < 'A' || upper.front() > 'Z') return std::nullopt;
    // After the letter only a colon may follow: "b:" gives "B:", while "BC" is refused.
    if (upper.size() > 2 || (upper.size() == 2 && upper[1] != ':')) return std::nullopt;
    return upper.substr(0, 1) + ":";
}

}  // namespace

void EditorSession::changeDrive() {
    const std::string typed = askLine(message(em::kDriveQuestion) + state_.dataDrive + "]: ");
    if (typed.empty()) return;
    if (const std::optional<std::string> prefix = drivePrefixOf(typed)) {
        state_.dataDrive = *prefix;
        return;
    }
    report("Drive must be A - Z.");
}

// True means that the caller may go on and replace or leave the text. Esc and a failed save give
// false; a key other than Y and Esc goes on without saving.
bool EditorSession::offerToSave() {
    if (!text_.changed()) return true;
    const pc::Key answer = askKey(message(em::kSaveFirst));
    if (answer.code == pc::kEsc) return false;
    if (answer.code == 'Y') return saveFile();
    return true;
}

void EditorSession::readFile() {
    if (!offerToSave()) return;
    if (editsMacro() && machine_.files.list(state_.dataDrive + "*.KVM").empty()) {
        return report("No macro files. Press <Ent>");
    }
    if (static_cast<std::size_t>(text_.count()) > kMostLinesToRead) {
        return report(message(em::kNoRoomToRead) + std::string(kPressEnter));
    }
    if (const std::optional<MacroFile> file = askFileName(em::kInputFile)) {
        readInto(file->file, file->lastName);
    }
}

void EditorSession::loadCurrentFile() {
    if (const std::optional<MacroFile> file =
            typedFileOf("", fileName_, state_.dataDrive, extension_)) {
        readInto(file->file, file->lastName);
    }
}

void EditorSession::readInto(const std::string& file, const std::string& shownName) {
    machine_.text.writeRow(kPromptRow, "Please wait....");
    std::optional<pc::InputFile> input;
    try {
        input = pc::InputFile::open(machine_.files.resolve(file));
    } catch (const pc::DosError& error) {
        // Other errors are passed on to the caller instead of being reported as a missing file.
        if (!isMissing(error)) throw;
        return report("File " + file + " not found or disk not in drive." +
                      std::string(kPressEnter));
    }
    // The whole file is split before text_ is touched, so an error while reading it leaves the
    // text as it was.
    const std::vector<std::string> pieces = piecesOfFile(*input);
    // A file read into an empty text is the text: it can be saved again as it came.
    const bool empty = !text_.changed() && text_.lastWithText() == 0;
    const int read = empty ? text_.assign(pieces) : text_.insertLines(window_.line(), pieces);
    // Beeps when pieces were left out, and also when the file fitted but filled the last line.
    if (read < static_cast<int>(pieces.size()) || text_.full()) sound(machine_, kLineEndBeep);
    window_.reachCursorLine();
    fileName_ = shownName;
    if (empty) text_.markSaved();
    clearPromptRow();
}

bool EditorSession::saveFile() {
    const std::optional<MacroFile> file = askFileName(em::kOutputFile);
    if (!file) return false;
    std::optional<pc::OutputFile> output;
    try {
        output.emplace(machine_.files.resolve(file->file));
    } catch (const pc::DosError&) {
        report("File output error." + std::string(kPressEnter));
        return false;
    }
    try {
        // Opening has its own try block so that the two failures get different messages. The name
        // and the saved mark change only after commit(), so after a failure the text still counts
        // as changed.
        output->write(savedText(text_));
        output->commit();
    } catch (const pc::DosError&) {
        report("Disk error." + std::string(kPressEnter));
        return false;
    }
    fileName_ = file->lastName;
    text_.markSaved();
    return true;
}

std::optional<MacroFile> EditorSession::askFileName(int prompt) {
    FileNamePrompt name;
    name.text = message(prompt) + fileName_ + "]: ";
    name.extension = extension_;
    name.drive = state_.dataDrive;
    name.memoryNames = false;
    // The prompt text is captured as a copy, and the cursor goes one column behind what is typed:
    // 20 characters of prompt and 4 typed put it in column 25.
    name.show = [this, text = name.text](const std::string& typed) {
        machine_.text.writeRow(kPromptRow, text + typed);
        machine_.text.locate(kPromptRow, static_cast<int>(text.size() + typed.size()) + 1);
    };
    return typedFileOf(input_.fileName(name), fileName_, state_.dataDrive, extension_);
}

}  // namespace kv
