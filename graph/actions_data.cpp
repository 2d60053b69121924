// The data actions: data files, the memory editor and the memory commands.  The memory
// editor and the memory commands are not linked in yet, so each of those leaves the memories
// as they are.
#include "graph/data_drive.h"
#include "graph/error_report.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/settings_copies.h"
#include "pc/core/dos_error.h"
#include "shared/data/data_file.h"
#include "shared/data/memory_names.h"
#include "shared/macro/macro.h"

namespace kv::graph_action {

namespace {

constexpr int kMessageWidth = 39;

// DOS names are upper case, whatever was typed, but a name picked from the listing must open
// the very file picked.
std::string dataFilePath(const GraphSession& graph, const std::string& typed) {
    return graph.machine.files.dosSpelling(onDataDrive(graph.state, typed, "KVD"));
}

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
    graph.frame.setUp = false;
}

// The read `read` makes of the file, or the file-not-found report when there is none.
// True when the file was read to its end (or to where it was cut short).
template <class Read>
bool readDataFile(GraphSession& graph, const std::string& path, Read read) {
    const LoadReport report = read(path);
    if (report.outcome == LoadReport::Outcome::kNotFound) {
        reportFileNotFound(graph, pc::DosError(pc::err::kFileNotFound, "data file"), path);
        return false;
    }
    finishRead(graph, report);
    return report.outcome != LoadReport::Outcome::kFailed;
}

// A read that changed the memories without loading them all from one file leaves them
// changed since the last load.
bool readModified(GraphSession& graph, const std::string& typed, ReadMode mode) {
    if (typed.empty()) return false;
    graph.memoriesChanged = true;
    return readDataFile(graph, dataFilePath(graph, typed), [&](const std::string& path) {
        return mode == ReadMode::kJoin ? joinDataFile(graph.state, graph.dataFiles, path)
                                       : kv::loadDataFile(graph.state, graph.dataFiles, path, mode);
    });
}

}  // namespace

void loadDataFile(GraphSession& graph, const std::string& name) {
    if (name.empty()) return;
    SharedState& s = graph.state;
    const std::string path = dataFilePath(graph, name);
    const bool loaded = readDataFile(graph, path, [&](const std::string& file) {
        return kv::loadDataFile(s, graph.dataFiles, file);
    });
    if (!loaded) return;
    s.bank.labels[label::kDataFileName] = path;
    s.dataFileName = bareName(path);
    graph.memoriesChanged = false;
}

void loadYAndXMemories(GraphSession& graph, const std::string& name) {
    readModified(graph, name, ReadMode::kLoadYAndX);
}

void joinToYMemory(GraphSession& graph, const std::string& fileOrMemory) {
    if (const std::optional<int> memory = askedMemory(fileOrMemory)) {
        graph.memoriesChanged = true;
        joinMemory(graph.state, *memory);
        graph.frame.setUp = false;
        return;
    }
    readModified(graph, fileOrMemory, ReadMode::kJoin);
}

void saveDataFile(GraphSession& graph, const std::string& name) {
    if (name.empty()) return;
    SharedState& s = graph.state;
    const std::string path = dataFilePath(graph, name);
    saveDataSettings(graph);
    const DataMemory& y = graph.yMemory();
    // A failed write raises its error for the loop's handler; the old file stays as it was.
    kv::saveDataFile(s, graph.machine.files, path, {y.monthOrLowX, y.yearOrXStep});
    s.dataFileName = bareName(path);
}

void createDataFile(GraphSession&) {}
void appendToDataFile(GraphSession&) {}
void editDataFile(GraphSession&) {}
void editMemories(GraphSession&) {}
void sortMemories(GraphSession&, const std::string&) {}
void memoryArithmetic(GraphSession&) {}
void transferMemory(GraphSession&, const std::string&) {}
void exchangeMemories(GraphSession&, const std::string&, const std::string&) {}
void reverseMemory(GraphSession&, const std::string&) {}
void invertMemory(GraphSession&, const std::string&) {}
void chooseXMemory(GraphSession&, const std::string&) {}
void chooseYMemory(GraphSession&, const std::string&) {}
void zeroMemories(GraphSession&, const std::string&) {}
void setMemoryCount(GraphSession&, const std::string&) {}

}  // namespace kv::graph_action
