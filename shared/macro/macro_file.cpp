/*
 * Turns a typed macro name into a full file name and a bare name to remember, and moves macro text
 * between disk and memory. Naming comes first; its result is what the load and save functions
 * open. Loading shapes the text differently for playing and for going on with a recording.
 */
#include "shared/macro/macro_file.h"

#include "pc/files/dos_names.h"

namespace kv {

namespace {

constexpr char kCommentMark = '!';

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool endsWithExtension(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    return pc::sameDosName(name.substr(name.size() - extension.size()), extension);
}

}  // namespace

std::optional<MacroFile> macroFileOf(std::string_view typed, std::string_view lastName,
                                     std::string_view dataDrive) {
    return typedFileOf(typed, lastName, dataDrive, "KVM");
}

// A blank answer falls back on `lastName`; nothing comes back when that is empty too, or when only
// a drive was typed.
std::optional<MacroFile> typedFileOf(std::string_view typed, std::string_view lastName,
                                     std::string_view dataDrive, std::string_view extension) {
    const std::string dotted = "." + std::string(extension);
    std::string name(trimmed(typed));
    if (name.empty()) name = lastName;
    // The extension keeps the case it was given in, so that a name picked from a listing
    // opens that very file even beside one differing from it only by case.
    std::string file = endsWithExtension(name, dotted) ? name : name + dotted;
    // Cuts the extension off again if it was typed: "B:demo.kvm" gives the file "B:demo.kvm" and
    // the bare name "demo".
    name.resize(file.size() - dotted.size());
    const bool withDrive = pc::hasDrive(name);
    std::string bare = withDrive ? name.substr(2) : name;
    if (bare.empty()) return std::nullopt;
    if (!withDrive) file.insert(0, dataDrive);
    return MacroFile{std::move(file), std::move(bare)};
}

// Errors are not caught here, so that loadMacroFile can tidy up and report a pc::DosError.
std::string loadMacroText(const pc::DosFileSystem& files, std::string_view file, MacroLoad load) {
    pc::InputFile input = pc::InputFile::open(files.resolve(file));
    return macroTextOf(input, load);
}

std::string macroTextOf(pc::InputFile& input, MacroLoad load) {
    std::string text;
    while (!input.atEnd()) {
        const std::string line = input.readLine();
        if (load == MacroLoad::kAppend) {
            text += line + "\r\n";
        } else if (line.empty() || line.front() != kCommentMark) {
            // The break goes before each line, so lines "A", "!x", "B" play as "\rA\rB", and jump
            // positions count those returns.
            text += '\r' + line;
        }
    }
    return text;
}

void saveMacroText(const pc::DosFileSystem& files, std::string_view file, std::string_view text) {
    pc::saveFile(files.resolve(file), std::string(text) + "\r\n");
}

}  // namespace kv
