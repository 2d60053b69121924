/*
 * Fits the shared ErrorHandler to the graphing program by handing it a tag, a message rule and
 * callbacks around the report. Each report builds a fresh handler from these settings, and the
 * file-not-found reports go the same way with their own text.
 */
#include "graph/error_report.h"

#include <optional>
#include <string>

#include "graph/graph_screen.h"
#include "shared/macro/macro.h"

namespace kv {

ErrorReporting graphErrorReporting(GraphSession& graph) {
    ErrorReporting reporting;
    reporting.tag = "KVG Err: ";
    reporting.ownMessage = [](const pc::DosError& error) -> std::optional<std::string> {
        const int number = error.number();
        // Numbers outside 61 to 76 get no message of their own here; 61 gives "Err61 Check disk.
        // Press <Ent>".
        if (number < 61 || number > 76) return std::nullopt;
        return "Err" + std::to_string(number) + " Check disk. Press <Ent>";
    };
    // The callbacks hold the session by reference, so it must outlive the ErrorReporting that
    // carries them.
    reporting.beforeReport = [&graph] {
        endMacroAtError(graph.state);
        const SharedState& s = graph.state;
        if (!isEga(s)) {
            graph.machine.display.setMode(s.textColumns == 40 ? pc::ScreenMode::kCga320
                                                              : pc::ScreenMode::kCga640);
        }
        showKeyLine(graph, false);
    };
    reporting.afterReport = [&graph] { showKeyLine(graph, graph.state.infoLevel == 1); };
    reporting.restoreScreen = [&graph] { restoreScreen(graph); };
    return reporting;
}

void showErrorReport(GraphSession& graph, std::string_view message) {
    ErrorHandler(graph.machine, graphErrorReporting(graph)).show(message);
}

bool reportError(GraphSession& graph, const pc::DosError& error) {
    return ErrorHandler(graph.machine, graphErrorReporting(graph)).report(error);
}

bool reportFileNotFound(GraphSession& graph, const pc::DosError& error, std::string_view fileName) {
    const int number = error.number();
    // Other errors return false with nothing shown, which leaves them to the caller.
    if (number != pc::err::kFileNotFound && number != pc::err::kBadFileNumber &&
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
