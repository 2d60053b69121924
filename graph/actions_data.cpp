// The data actions: data files and the memory commands.
#include "graph/analysis/memory_operations.h"
#include "graph/data_drive.h"
#include "graph/data_file_reads.h"
#include "graph/error_report.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/memory_command.h"
#include "graph/settings_copies.h"
#include "graph/statistics_display.h"
#include "shared/data/data_file.h"
#include "shared/data/memory_names.h"
#include "shared/data/undo_memory.h"

namespace kv::graph_action {

namespace {

// A read that changed the memories without loading them all from one file leaves them
// changed since the last load.
bool readModified(GraphSession& graph, const std::string& typed, ReadMode mode) {
    if (typed.empty()) return false;
    // Set before the read, so the mark also stands when the read fails.
    graph.memoriesChanged = true;
    return readDataFile(graph, dataFilePath(graph, typed), [&](const std::string& path) {
        return mode == ReadMode::kJoin ? joinDataFile(graph.state, graph.dataFiles, path)
                                       : kv::loadDataFile(graph.state, graph.dataFiles, path, mode);
    });
}

DataMemory& memoryAt(GraphSession& graph, int memory) {
    // The number is used as an index without a check; callers pass one that chosenMemory has
    // accepted.
    return graph.state.bank.memories[static_cast<std::size_t>(memory)];
}

// The memory a memory-list answer names; any other answer beeps.
std::optional<int> chosenMemory(GraphSession& graph, const std::string& answer) {
    const std::optional<int> memory = askedMemory(answer);
    if (!memory) beep(graph);
    return memory;
}

// A memory command redraws the graph when it changed the Y memory.
void showChangeOf(GraphSession& graph, bool yChanged) {
    if (yChanged) showNewYMemory(graph);
}

// Sort and zero compare the answer with this before they read it as a memory name, so there A
// means all memories.
constexpr std::string_view kAllMemories = "A";

}  // namespace

void loadDataFile(GraphSession& graph, const std::string& name) {
    if (name.empty()) return;
    SharedState& s = graph.state;
    const std::string path = dataFilePath(graph, name);
    const bool loaded = readDataFile(graph, path, [&](const std::string& file) {
        return kv::loadDataFile(s, graph.dataFiles, file);
    });
    // The path, the name and the unchanged mark are set only after a good load. After a failed one
    // the name still belongs to the data loaded before.
    if (!loaded) return;
    s.bank.labels[label::kDataFileName] = path;
    s.dataFileName = bareName(path);
    graph.memoriesChanged = false;
}

void loadYAndXMemories(GraphSession& graph, const std::string& name) {
    readModified(graph, name, ReadMode::kLoadYAndX);
}

void joinToYMemory(GraphSession& graph, const std::string& fileOrMemory) {
    // An answer that names a memory is joined as that memory, even if a file has the same name;
    // only other answers are tried as files.
    if (const std::optional<int> memory = askedMemory(fileOrMemory)) {
        graph.memoriesChanged = true;
        joinMemory(graph.state, *memory);
        // The area has to be set up again by the next graph, because the joined data may not fit
        // the old one.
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
    // Reached only when the write did not throw, so a failed save keeps the former name.
    s.dataFileName = bareName(path);
}

void sortMemories(GraphSession& graph, const std::string& allOrMemory) {
    // Left empty for all memories; kv::sortMemories gets it in that form. A wrong answer leaves
    // before the prompt line or any data changes.
    std::optional<int> memory;
    if (allOrMemory != kAllMemories) {
        memory = chosenMemory(graph, allOrMemory);
        if (!memory) return;
    }
    showOnPromptLine(graph, allOrMemory + "Sorting Mem.");
    // The undo copy has to be kept before the sort moves the values. For all memories it is asked
    // for the Y memory, and the result also decides about the redraw.
    const bool yChanged =
        memory ? keepUndoCopyFor(graph, *memory) : keepUndoCopyFor(graph, graph.yMemoryNumber());
    kv::sortMemories(graph.state.bank, memory, graph.yMemoryNumber(), pointWindowOf(graph));
    showChangeOf(graph, yChanged);
}

void memoryArithmetic(GraphSession& graph) {
    const std::optional<MemoryExpression> expression =
        parseMemoryExpression(graph.input.askLine("[MA] Enter expression: "));
    if (!expression) return beep(graph);
    // The expression is parsed in full first, so one with a mistake beeps without touching the
    // undo copy or a memory.
    const bool yChanged = keepUndoCopyFor(graph, expression->target);
    applyMemoryExpression(graph.state.bank, *expression, pointWindowOf(graph).points);
    showChangeOf(graph, yChanged);
}

void transferMemory(GraphSession& graph, const std::string& target) {
    // Unlike the other memory commands, this one ends without a beep when the answer names no
    // target.
    const std::optional<int> to = memoryOrUndo(target);
    if (!to) return;
    const bool yChanged = keepUndoCopyFor(graph, *to);
    transferY(graph.state.bank, graph.yMemoryNumber(), *to, pointWindowOf(graph),
              graph.state.dataType);
    showChangeOf(graph, yChanged);
}

void exchangeMemories(GraphSession& graph, const std::string& first, const std::string& second) {
    const std::optional<int> a = chosenMemory(graph, first);
    // The second answer is looked at only when the first was good, so two wrong answers beep once.
    const std::optional<int> b = a ? chosenMemory(graph, second) : std::nullopt;
    if (!b) return;
    // When the first call returns true the second is skipped; one true is enough to ask for the
    // redraw.
    const bool yChanged = keepUndoCopyFor(graph, *a) || keepUndoCopyFor(graph, *b);
    kv::exchangeMemories(graph.state.bank, *a, *b, graph.state.dataType);
    resetGraphState(graph);
    showChangeOf(graph, yChanged);
}

void reverseMemory(GraphSession& graph, const std::string& memory) {
    const std::optional<int> m = chosenMemory(graph, memory);
    if (!m) return;
    const bool yChanged = keepUndoCopyFor(graph, *m);
    kv::reverseMemory(graph.state.bank, *m);
    showChangeOf(graph, yChanged);
}

void invertMemory(GraphSession& graph, const std::string& memory) {
    const std::optional<int> m = chosenMemory(graph, memory);
    if (!m) return;
    const bool yChanged = keepUndoCopyFor(graph, *m);
    // Works on the one memory alone, so it gets the memory itself and not the bank with a number.
    kv::invertMemory(memoryAt(graph, *m));
    showChangeOf(graph, yChanged);
}

// X values point by point from the chosen memory; the Z memory is the one after it.
void chooseXMemory(GraphSession& graph, const std::string& memory) {
    const std::optional<int> m = chosenMemory(graph, memory);
    if (!m) return;
    SharedState& s = graph.state;
    constexpr Single kOtherData = -1;
    s.settingNumbers[number_setting::kXMemory] = static_cast<Single>(*m);
    // Choosing memory 3 for X makes memory 4 the Z memory.
    graph.settings.zMemory = static_cast<Single>(*m + 1);
    // The type is recorded in the state, in memory 0 and in the chosen memory. All three are set
    // before the reset and the redraw, so that these meet one and the same type.
    s.dataType = kOtherData;
    s.bank.memories[0].dataType = kOtherData;
    memoryAt(graph, *m).dataType = kOtherData;
    resetGraphState(graph);
    showNewYMemory(graph);
}

void chooseYMemory(GraphSession& graph, const std::string& memory) {
    const std::optional<int> m = chosenMemory(graph, memory);
    if (!m) return;
    SharedState& s = graph.state;
    // Has to come first: graph.yMemory() below must already give the newly chosen memory.
    s.settingNumbers[number_setting::kYMemory] = static_cast<Single>(*m);
    DataMemory& y = graph.yMemory();
    // The memory takes on the graph's data type, not the other way round, so series from different
    // memories share one X axis.
    y.dataType = s.dataType;
    s.pointCount = y.count;
    followPan(graph);
    // The graph stays: the next graph command adds the new Y memory to it as a series.
    keepStatistics(s, *m);
}

void zeroMemories(GraphSession& graph, const std::string& allOrMemory) {
    SharedState& s = graph.state;
    std::optional<int> memory;
    if (allOrMemory != kAllMemories) {
        memory = chosenMemory(graph, allOrMemory);
        if (!memory) return;
    } else if (!graph.macroPlays()) {
        showOnPromptLine(graph, "[Zero all memories..]");
    }
    // With no single memory chosen, the copy is asked for the Y memory, which zeroing them all
    // wipes as well.
    const bool yChanged = keepUndoCopyFor(graph, memory.value_or(graph.yMemoryNumber()));
    if (memory)
        zeroMemory(s.bank, *memory);
    else
        zeroAllMemories(s.bank);
    // The pan and the zoom refer to points of the old data, so both go back to their start.
    s.panOffset = 0;
    setZoomWidth(graph, 0);
    // The value_or makes all memories and memory 0 the same case. For memory 3 the point count
    // stays, and the graph is redrawn only if 3 is the Y memory.
    if (memory.value_or(0) == 0) s.pointCount = 0;
    showChangeOf(graph, yChanged || memory.value_or(0) == 0);
}

void setMemoryCount(GraphSession& graph, const std::string& count) {
    // The undo copy needs no memory number here, as the command changes the Y memory only.
    keepUndoCopy(graph.state);
    // The count used afterwards is the one setMaximum returns, not the number typed. It becomes
    // the graph's point count only when the Y memory is memory 0.
    const int points = setMaximum(graph.yMemory(), static_cast<Single>(valueOfText(count)));
    if (graph.yMemoryNumber() == 0) graph.state.pointCount = static_cast<Single>(points);
    showNewYMemory(graph);
}

}  // namespace kv::graph_action
