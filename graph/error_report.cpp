#include "graph/error_report.h"

#include <string>

#include "graph/graph_screen.h"
#include "shared/macro/macro.h"
#include "shared/menu/menu_hint.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

std::string messageFor(const pc::DosError& error) {
    const int number = error.number();
    if (number >= 61 && number <= 76) {
        return "Err" + std::to_string(number) + " Check disk. Press <Ent>";
    }
    return "KVG Err: " + std::to_string(number) + " at line: " + error.place() + " Press <Ent>";
}

}  // namespace

void showErrorReport(GraphSession& graph, std::string_view message) {
    pc::Machine& machine = graph.machine;
    endMacroAtError(graph.state);
    const SharedState& s = graph.state;
    if (!isEga(s)) {
        machine.display.setMode(s.textColumns == 40 ? pc::ScreenMode::kCga320
                                                    : pc::ScreenMode::kCga640);
    }
    sound(machine, tones::kErrorReport);
    showKeyLine(graph, false);
    writeWholeRow(machine.text, pc::TextScreen::kRows, message);
    machine.readKey();
    writeWholeRow(machine.text, pc::TextScreen::kRows, {});
    showKeyLine(graph, s.infoLevel == 1);
}

bool reportError(GraphSession& graph, const pc::DosError& error) {
    if (error.number() == pc::err::kFileNotFound || error.number() == pc::err::kFileAlreadyExists) {
        return false;
    }
    showErrorReport(graph, messageFor(error));
    return true;
}

bool reportFileNotFound(GraphSession& graph, const pc::DosError& error, std::string_view fileName) {
    constexpr int kBadFileNumber = 52;
    const int number = error.number();
    if (number != pc::err::kFileNotFound && number != kBadFileNumber &&
        number != pc::err::kBadFileName) {
        return false;
    }
    showFileNotFound(graph, fileName);
    return true;
}

void showFileNotFound(GraphSession& graph, std::string_view fileName) {
    showErrorReport(graph, std::string(fileName) + " not found by GRAPH. Press <Ent>");
}

}  // namespace kv
