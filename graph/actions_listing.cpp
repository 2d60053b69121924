// The listings of the Print menu: data memories, macro and text files and the printed
// header, on the screen or the printer, and printer control codes.
#include <string>
#include <vector>

#include "graph/data_drive.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/listing/listing_output.h"
#include "graph/listing/listing_texts.h"
#include "graph/statistics/memory_statistics.h"
#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/data/memory_names.h"
#include "shared/program/error_handler.h"

namespace kv::graph_action {

namespace {

constexpr std::string_view kErrorTag = "KSML File or Printer error: ";

// One step of a listing.  A file or printer error is reported and the listing goes on with
// its next step; false when the step failed.
template <class Step>
bool listingStep(GraphSession& graph, Step step) {
    // Only DOS errors stop here; any other exception passes through and ends the whole listing.
    try {
        step();
        return true;
    } catch (const pc::DosError& error) {
        graph.input.showStatus(errorMessage(kErrorTag, error));
        // Waits for a key so that the message can be read before the status line is cleared.
        graph.machine.readKey();
        graph.input.showStatus("");
        return false;
    }
}

// Only L chooses the screen; every other answer, Enter included, goes to the printer.
bool listsOnScreen(GraphSession& graph) { return graph.input.askKey(" List or [P]rint:") == "L"; }

void print(GraphSession& graph, const std::vector<std::string>& lines) {
    // Writing and closing form one step, so an error in either gives one message.
    listingStep(graph, [&] {
        graph.machine.printer.write(printerLines(lines));
        graph.machine.printer.close();
    });
}

std::vector<std::string> header(const GraphSession& graph) {
    return printedHeader(graph.machine.now(), graph.state.settingTexts[text_setting::kDateStyle]);
}

// On the screen the lines alone; on paper under the header.
void list(GraphSession& graph, const std::vector<std::string>& lines, bool onScreen) {
    if (onScreen) return listOnScreen(graph.machine, lines);
    // The header and the lines are separate steps: if the header fails, the lines are still tried
    // after the message.
    print(graph, header(graph));
    print(graph, lines);
}

int askListedMemory(GraphSession& graph, std::string_view prompt) {
    // Asks until the answer is usable. Enter stands for memory 0, the default shown in the prompt;
    // anything that names no memory beeps and asks again.
    for (;;) {
        const std::string key = graph.input.askKey(prompt);
        if (key == kEnterAnswer) return 0;
        if (const std::optional<int> memory = askedMemory(key)) return *memory;
        beep(graph);
    }
}

void listFile(GraphSession& graph, const std::string& kind, const std::string& extension,
              const std::string& defaultName) {
    graph.input.showStatus("Press arrow key to display all files.");
    std::string name = graph.input.fileName({"Print " + kind + " file name:[" + defaultName + "]",
                                             extension,
                                             graph.state.dataDrive,
                                             false,
                                             false,
                                             {}});
    graph.input.showStatus("");
    // Enter takes the default name. For macros that is the last one used; text files have none, so
    // there Enter ends the command.
    if (name.empty()) name = defaultName;
    if (name.empty()) return;
    const std::string file = onDataDrive(graph.state, name, extension);
    const bool onScreen = listsOnScreen(graph);
    std::vector<std::string> lines;
    // The whole file is read before anything is listed, so an error halfway through gives the
    // message and no partial listing.
    const bool read = listingStep(graph, [&] {
        pc::InputFile notes = pc::InputFile::open(graph.machine.files.resolve(file));
        while (!notes.atEnd()) lines.push_back(notes.readLine());
    });
    if (!read) return;
    // The file name heads the lines on paper only; on the screen the text stands alone.
    if (!onScreen) lines.insert(lines.begin(), " filename: " + file);
    list(graph, lines, onScreen);
}

void sendControlCodes(GraphSession& graph) {
    const std::string typed = graph.input.askLine("[Print Control] Enter control codes: ");
    // Only N stops the sending, since Y is the default. The codes are translated after this
    // answer, so mistyped ones beep only then.
    if (graph.input.askKey(" Send to printer? [Y] or N: ") == "N") return;
    const std::optional<std::string> bytes = controlCodeBytes(typed);
    if (!bytes) return beep(graph);
    listingStep(graph, [&] {
        // The bytes go out as they are, without the line formatting that print applies, because
        // control codes must reach the printer unchanged.
        graph.machine.printer.write(*bytes);
        graph.machine.printer.close();
    });
}

}  // namespace

void printDataListing(GraphSession& graph) {
    SharedState& s = graph.state;
    const MemoryStatistics y = memoryStatistics(s, graph.yMemoryNumber());
    // The mean and deviation are those of the Y memory, whichever range is listed. They are also
    // left in the settings, where they outlast the listing.
    s.settingNumbers[number_setting::kYMean] = y.mean;
    s.settingNumbers[number_setting::kYStandardDeviation] = y.sDev;
    const int first =
        askListedMemory(graph, "[Print Data](Max. of 6) Data Memory range: First [0]-E");
    const int last = askListedMemory(graph, "Last [0]-E");
    const bool onScreen = listsOnScreen(graph);
    list(graph, dataListing(s, {first, last}, y.mean, y.sDev), onScreen);
}

// Keys other than C, M, T and H do nothing.
void printDialogue(GraphSession& graph, const std::string& key) {
    if (key == "C") return sendControlCodes(graph);
    if (key == "M")
        return listFile(graph, "Macro", "KVM",
                        graph.state.settingTexts[text_setting::kLastMacroName]);
    if (key == "T") return listFile(graph, "Text", "KVT", "");
    if (key == "H") {
        // The header is itself the listing here, so list is not used: on paper it would print the
        // header twice.
        if (listsOnScreen(graph)) return listOnScreen(graph.machine, header(graph));
        print(graph, header(graph));
    }
}

}  // namespace kv::graph_action
