#include "suite/startup.h"

#include <memory>
#include <string>

#include "draw/draw_program.h"
#include "file/file_messages.h"
#include "file/file_program.h"
#include "file/import_source.h"
#include "fontpr/fontpr_program.h"
#include "graph/graph_program.h"
#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "piebl/chart_program.h"
#include "piebl/plotter/plotter_setup.h"
#include "shared/program/display_description.h"
#include "shared/program/settings_file.h"
#include "shared/shared_state.h"
#include "suite/prompt_tables.h"
#include "texted/texted_program.h"

namespace kv {

namespace {

namespace ts = text_setting;
namespace ns = number_setting;

// The block as the start-up component hands it to the first program.
std::unique_ptr<SharedState> startingState(const Options& options) {
    auto s = std::make_unique<SharedState>();
    describeDisplay(*s, options.screen, options.mono);
    s->switchCode = switch_code::kFirstStart;
    s->blockMemories = 5;
    s->settingNumbers[ns::kTextColumns] = static_cast<Single>(s->textColumns);
    s->settingNumbers[ns::kYMemory] = 0;
    s->settingNumbers[ns::kXMemory] = 1;
    s->settingNumbers[ns::kZMemory] = 2;
    s->settingNumbers[ns::kXLabelPosition] = 1;
    s->settingNumbers[ns::kYLabelsShown] = 1;
    s->settingNumbers[ns::kLeftFrameColumn] = 4;
    s->settingNumbers[ns::kGridType] = 1;
    s->settingTexts[ts::kXTitleRow] = "23";
    s->settingTexts[ts::kXTitleColumn] = std::to_string(startingXTitleColumn(s->textColumns));
    s->bank.labels[label::kXAxisTitle] = "Days----";
    s->fontNumber = "0";
    fillPromptTables(*s);
    setPlotterDefaults(*s);
    if (!options.plotter.empty()) switchPlotterOn(*s, options.plotter);
    if (!options.macro.empty()) {
        s->originCode = origin_code::kRunStartMacro;
        s->settingTexts[ts::kLastMacroName] = options.macro;
    }
    return s;
}

std::string firstProgram(const Options& options) {
    return options.start == "draw" ? std::string(kDrawProgramName) : std::string(kGraphProgramName);
}

// The settings file as it must be for this run: what it remembers, with what the command
// line sets (monochrome, the CGA mode, the macro).  The graphing program fits what it reads to
// the screen it runs on, so a file written on another screen stays as it is unless this run
// sets a CGA mode.  It is written only when that differs from what is there; a directory that
// cannot be written leaves the run to the defaults.
void makeSettingsFileValid(const pc::DosFileSystem& files, const SharedState& defaults,
                           const Options& options) {
    SharedState fromFile = defaults;
    const SettingsRead read = readSettingsFile(files, fromFile);
    fromFile.settingTexts[ts::kLastMacroName] = read.macroName;
    const std::string asFound = settingsFileText(fromFile);

    // The file as found is text now, so the state read from it can be made valid in place.
    SharedState& valid = fromFile;
    if (options.mono) valid.monochromeDisplay = 1;
    if (defaults.egaAdapter == 0) fitSettingsToDisplay(valid);
    if (!options.macro.empty()) valid.settingTexts[ts::kLastMacroName] = options.macro;
    const std::string wanted = settingsFileText(valid);
    if (read.complete() && wanted == asFound) return;
    try {
        writeSettingsFile(files, valid);
    } catch (const pc::DosError&) {
        // The programs read the file item by item and keep their defaults for what is missing.
    }
}

}  // namespace

void registerPrograms(ProgramRegistry& registry) {
    registry.add(std::string(kGraphProgramName), runGraphProgram);
    registry.add(std::string(kFileProgramName), runFileProgram);
    registry.add(std::string(kTextEditorProgramName), runTextEditorProgram);
    registry.add(std::string(kFontPrintProgramName), runFontPrintProgram);
    registry.add(std::string(kDrawProgramName), runDrawProgram);
    registry.add(std::string(kChartProgramName), runChartProgram);
    registry.add(std::string(kPlotterSetupName), runPlotterSetup);
}

std::optional<std::string> missingFirstProgram(const Options& options,
                                               const ProgramRegistry& registry) {
    const std::string first = firstProgram(options);
    if (registry.find(first) != nullptr) return std::nullopt;
    return first + " program not found";
}

Options withStoredScreen(Options options) {
    if (!options.storedResolution) return options;
    SharedState stored;
    readSettingsFile(pc::DosFileSystem(options.directory, options.drives), stored);
    options.screen = stored.screenMaxX == 319 ? pc::ScreenMode::kCga320 : pc::ScreenMode::kCga640;
    return options;
}

int importFromCommandLine(const Options& options, std::ostream& err) {
    const std::string name = options.importSource.filename().string();
    const auto fail = [&](const std::string& message) {
        err << "kelvantor: " << message << "\n";
        return 1;
    };
    const std::optional<SourceKind> source = sourceOfExtension(name);
    if (!source) return fail(name + " is no .csv, .slk, .dbf or .prn file");
    const std::unique_ptr<SharedState> state = startingState(options);
    std::string bytes;
    try {
        bytes = pc::readFileBytes(options.importSource);
    } catch (const pc::DosError& error) {
        return fail(name + " cannot be read (error " + std::to_string(error.number()) + ")");
    }
    ImportAnswers answers;
    if (source->format == SourceFormat::kSylk) answers.records = import::kSylkDefaultRecords;
    const ImportRead read = readSource(*state, source->format, bytes, answers);
    if (!read.result.ok()) {
        return fail(refusalMessage(state->importMessages, name, *read.result.refusal));
    }
    import::placeImport(*state, read.result.data, read.placement);
    try {
        pc::saveFile(options.importOut, import::importDataFileText(*state));
    } catch (const pc::DosError& error) {
        return fail(options.importOut.string() + " cannot be written (error " +
                    std::to_string(error.number()) + ")");
    }
    return 0;
}

void startSuite(const Options& options, pc::Machine& machine, const ProgramRegistry& registry) {
    if (const auto missing = missingFirstProgram(options, registry)) {
        pc::raise(pc::err::kFileNotFound, *missing);
    }
    const std::string first = firstProgram(options);
    const std::unique_ptr<SharedState> state = startingState(options);
    const std::array<std::string, 10> keys = functionKeyStrings();
    for (std::size_t i = 0; i < keys.size(); ++i)
        machine.keyboard.setFunctionKey(static_cast<int>(i) + 1, keys[i]);
    makeSettingsFileValid(machine.files, *state, options);
    ProgramHost host(registry);
    host.run(first, machine, *state);
}

}  // namespace kv
