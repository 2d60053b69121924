/*
 * Sets the data drive from one key, plus a typed folder after "\". The session's prefix is changed
 * in place.
 */
#include "graph/default_drive.h"

#include <string>

#include "graph/graph_input.h"

namespace kv {

namespace {

constexpr int kFolderColumn = 39;

bool isDriveLetter(const std::string& answer) {
    return answer.size() == 1 && answer[0] >= 'A' && answer[0] <= 'Z';
}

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
        // Taking two characters drops any earlier folder, so "C:\OLD\" with "NEW" becomes
        // "C:\NEW\".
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

}  // namespace kv
