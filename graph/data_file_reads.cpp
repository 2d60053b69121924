#include "graph/data_file_reads.h"

#include "graph/data_drive.h"
#include "graph/error_report.h"
#include "graph/memory_command.h"
#include "graph/settings_copies.h"
#include "pc/core/dos_error.h"
#include "shared/macro/macro.h"

namespace kv {

namespace {

constexpr int kMessageWidth = 39;

// What a read leaves on the message line: the file's name, and a read error with one key
// awaited.  A read error leaves the data as they were, the working copies of the settings
// too; what was read is the data from now on, so the graph is set up anew.
void finishRead(GraphSession& graph, const LoadReport& report) {
    pc::TextScreen& text = graph.machine.text;
    text.locate(1, 1);
    text.print(std::string(kMessageWidth, ' '));
    text.locate(1, 1);
    text.print(report.shownName);
    if (report.error) {
        endMacroAtError(graph.state);
        text.locate(1, 1);
        text.print(report.error->text());
        graph.machine.readKey();
        return;
    }
    takeDataSettings(graph);
    // The graph follows the data read: their number of points and where they start.
    graph.state.pointCount = graph.yMemory().count;
    followPan(graph);
    graph.frame.setUp = false;
}

}  // namespace

std::string dataFilePath(const GraphSession& graph, const std::string& typed) {
    return graph.machine.files.dosSpelling(onDataDrive(graph.state, typed, "KVD"));
}

bool readDataFile(GraphSession& graph, const std::string& path,
                  const std::function<LoadReport(const std::string&)>& read) {
    const LoadReport report = read(path);
    if (report.outcome == LoadReport::Outcome::kNotFound) {
        reportFileNotFound(graph, pc::DosError(pc::err::kFileNotFound, "data file"), path);
        return false;
    }
    finishRead(graph, report);
    return report.outcome != LoadReport::Outcome::kFailed;
}

bool readIntoYMemory(GraphSession& graph, const std::string& path) {
    return readDataFile(graph, path, [&graph](const std::string& file) {
        return loadDataFile(graph.state, graph.dataFiles, file, ReadMode::kLoadYAndX);
    });
}

}  // namespace kv
