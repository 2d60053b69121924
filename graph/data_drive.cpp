/*
 * Keeps the prefix for data files and applies it to typed names. The dialogue leaves the prefix
 * ending in ":" or "\", so a name can be joined to it with no separator between.
 */
#include "graph/data_drive.h"

#include <string>

#include "graph/graph_input.h"
#include "pc/files/dos_names.h"

namespace kv {

namespace {

constexpr int kFolderColumn = 39;

bool isDriveLetter(const std::string& answer) {
    return answer.size() == 1 && answer[0] >= 'A' && answer[0] <= 'Z';
}

constexpr std::string_view kPathMarks = ":\\/";

}  // namespace

void askDefaultDrive(GraphSession& graph) {
    std::string& drive = graph.state.dataDrive;
    const std::string answer = graph.input.askKey("[Default Drive] Enter A-Z or \\[" + drive + "]");
    if (answer == "\r") return;
    if (answer == "\\") {
        pc::TextScreen& text = graph.machine.text;
        text.locate(1, kFolderColumn);
        text.print("\\");
        const std::string folder = graph.input.line();
        // Only the letter and colon survive, so a new folder replaces the old one: "B:\OLD\" and
        // "DATA" give "B:\DATA\".
        drive = drive.substr(0, 2) + "\\" + folder + "\\";
        return;
    }
    if (isDriveLetter(answer)) {
        drive = answer + ":";
        return;
    }
    beep(graph);
    drive = "C:";
}

std::string onDataDrive(const SharedState& state, std::string name, std::string_view extension) {
    const std::size_t folderEnd = name.find_last_of(kPathMarks);
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    // The dot is looked for after the last path mark, so "V1.0\SALES" still gets its extension.
    if (name.find('.', nameStart) == std::string::npos) name += "." + std::string(extension);
    return pc::hasDrive(name) ? name : state.dataDrive + name;
}

std::string bareName(std::string_view name) {
    const std::size_t folderEnd = name.find_last_of(kPathMarks);
    if (folderEnd != std::string_view::npos) name.remove_prefix(folderEnd + 1);
    // Cuts at the first dot: "C:SALES.OLD.KVD" gives "SALES".
    return std::string(name.substr(0, name.find('.')));
}

}  // namespace kv
