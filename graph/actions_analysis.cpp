// The analysis actions: arithmetic and the transformations of the Y memory.
#include <optional>

#include "graph/analysis/memory_operations.h"
#include "graph/analysis/transformations.h"
#include "graph/data_file_reads.h"
#include "graph/error_report.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/memory_command.h"
#include "graph/start_question.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv::graph_action {

namespace {

// The Y memory, from the pan on, into the work memory; the Y memory is then read from
// `path` and combined with it by `combine`, which gives the graph's new number of points.
// A file that cannot be read leaves everything as it was.
template <class Combine>
void combineWithFile(GraphSession& graph, const std::string& path, Combine combine) {
    SharedState& s = graph.state;
    DataMemory& work = s.bank.memories[kWorkMemory];
    // The plain assignment takes over the entire Y memory. The next two calls then use the same
    // whole-point pan offset, so the values and the start date move by the same number of points.
    work = graph.yMemory();
    copyFromPan(graph.yMemory(), work, wholePoints(s.panOffset));
    moveStart(work, s.dataType, wholePoints(s.panOffset), OtherStart::kMoves);
    // The read keeps the undo copy of the data before it replaces the Y memory.
    if (!readIntoYMemory(graph, path)) return;
    // The combine step gets the old data first and the file's data second, and leaves its result
    // in the Y memory. The count must be stored before the new Y memory is shown.
    s.pointCount = static_cast<Single>(combine(work, graph.yMemory()));
    showNewYMemory(graph);
}

Single smoothingFactorOf(GraphSession& graph) {
    // The range in the prompt is not enforced here: smooth decides what to do with a factor
    // outside it, and does so differently for each kind.
    return static_cast<Single>(
        valueOfText(graph.input.askLine("Enter smoothing factor (.01 to .9):")));
}

}  // namespace

void fileArithmetic(GraphSession& graph, const std::string& operation,
                    const std::string& fileName) {
    // Exactly one operator character passes; an empty text or two characters beep. An empty file
    // name ends the command without a sound.
    if (operation.size() != 1 || !isArithmeticOperator(operation.front())) return beep(graph);
    if (fileName.empty()) return;
    // Taken before the file is read, so the arithmetic uses the type the graph had then, whatever
    // the read does to the state.
    const Single dataType = graph.state.dataType;
    combineWithFile(graph, dataFilePath(graph, fileName),
                    [&](const DataMemory& data, DataMemory& y) {
                        return alignedArithmetic(data, operation.front(), y, dataType);
                    });
}

void constantArithmetic(GraphSession& graph, const std::string& operationAndConstant) {
    // The operation and the start are both settled before changeYMemory runs, so a bad text or an
    // abandoned question leaves the Y memory as it was.
    const std::optional<ConstantOperation> operation = parseConstantOperation(operationAndConstant);
    if (!operation) return beep(graph);
    const std::optional<TrendStart> start = askStart(graph, "Enter start date or X-value:");
    if (!start) return;
    changeYMemory(graph, [&](DataMemory& y) {
        applyConstant(y, *operation, start->offset, start->text);
        return true;
    });
}

// The season file is named by one digit: SEA0.KVD ... SEA9.KVD on the data drive.
void seasonAdjust(GraphSession& graph, const std::string& seasonFile) {
    if (seasonFile.size() != 1 || seasonFile.front() < '0' || seasonFile.front() > '9') {
        return beep(graph);
    }
    const Single dataType = graph.state.dataType;
    // For the answer 5 the name handed on is SEA5; dataFilePath turns it into the full path.
    combineWithFile(graph, dataFilePath(graph, "SEA" + seasonFile),
                    [&](const DataMemory& data, DataMemory& y) {
                        // The file's factors arrive in the Y memory, which is also where the
                        // result goes. They are copied first, since writing the result would
                        // otherwise overwrite factors still needed.
                        const DataMemory factors = y;
                        return kv::seasonAdjust(factors, data, y, dataType);
                    });
}

void movingAverage(GraphSession& graph) {
    SharedState& s = graph.state;
    const int periods = wholePoints(
        static_cast<Single>(valueOfText(graph.input.askLine(" Enter number of periods:"))));
    const bool averaged = changeYMemory(
        graph, [&](DataMemory& y) { return kv::movingAverage(y, periods, s.dataType); });
    if (!averaged) return;
    // Only a successful average gets here; the count comes from the memory because averaging
    // changes the number of points.
    s.pointCount = graph.yMemory().count;
    // The first average stands at the last of the periods it covers, so the start moves on by one
    // less than their number: 12 periods move it by 11.
    s.startOffset += static_cast<Single>(periods - 1);
}

void smooth(GraphSession& graph, const std::string& kind) {
    // An unknown kind leaves before the factor is asked for.
    if (kind != "N" && kind != "D" && kind != "T") return;
    SharedState& s = graph.state;
    Single factor = smoothingFactorOf(graph);
    if (kind == "N") {
        // Single smoothing leaves the judgement of the factor to smoothMemory, and the factor is
        // remembered only when the change succeeded.
        if (changeYMemory(graph, [&](DataMemory& y) { return smoothMemory(y, factor); })) {
            s.smoothingFactor = factor;
        }
        return;
    }
    // Double and triple smoothing do not stop at an unusable factor: they beep, go on with 1 and
    // remember that 1.
    if (!isSmoothingFactor(factor)) {
        beep(graph);
        factor = 1;
    }
    s.smoothingFactor = factor;
    DataMemory& work = s.bank.memories[kWorkMemory];
    changeYMemory(graph, [&](DataMemory& y) {
        if (kind == "D")
            doubleSmoothMemory(y, work, factor);
        else
            tripleSmoothMemory(y, work, factor);
        return true;
    });
}

void trend(GraphSession& graph, const std::string& kind) {
    if (kind != "N" && kind != "E" && kind != "L") return;
    SharedState& s = graph.state;
    const std::optional<TrendStart> start = askStart(graph, startQuestion(graph, "[Trend]"));
    if (!start) return;
    const int points = pointWindowOf(graph).points;
    // A time series gets a trend length worked out from the right edge of the graph, other data
    // one value for each point in the window. The X memory pointer is null when the data type has
    // no X memory, and it points into the bank, so the request serves this call only.
    const TrendRequest request{
        .graphPoints = points,
        .startOffset = start->offset,
        .outputLength =
            isTimeSeries(s.dataType)
                ? timeSeriesTrendLength(static_cast<Single>(graph.frame.layout.rightPixel))
                : points,
        .startText = start->text,
        .dataType = s.dataType,
        .xMemory = hasXMemory(s.dataType) ? &memoryNamedBy(s, number_setting::kXMemory) : nullptr};
    // Kept outside the lambda because changeYMemory hands back only a bool, which cannot tell a
    // finished trend from one that ran out of range.
    TrendOutcome outcome = TrendOutcome::kDone;
    const bool fitted = changeYMemory(graph, [&](DataMemory& y) {
        if (kind == "N")
            outcome = linearTrend(y, request);
        else if (kind == "E")
            outcome = exponentialTrend(y, request);
        else
            outcome = logTrend(y, request);
        // Only a refusal counts as no change. An out-of-range trend is kept, so the point count
        // below is updated for it too before the error is reported.
        return outcome != TrendOutcome::kRefused;
    });
    if (!fitted) return;
    s.pointCount = graph.yMemory().count;
    // The report beeps itself.
    if (outcome == TrendOutcome::kOutOfRange) {
        reportError(graph, pc::DosError(pc::err::kOverflow, "exponential trend"));
    }
}

}  // namespace kv::graph_action
