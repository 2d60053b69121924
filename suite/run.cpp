/*
 * Runs the suite's first program on a machine built from the options and turns the way it ended
 * into a RunStatus. Exceptions leaving the program are translated in runToEnd, after which the
 * still living machine gives up its final screen and text. An optional tone log sits between the
 * machine and the front end for the whole run. Output problems are reported without stopping the
 * remaining outputs.
 */
#include "suite/run.h"

#include <fstream>

#include "frontend/common/png_writer.h"
#include "frontend/common/screen_text.h"
#include "frontend/common/tone_log.h"
#include "pc/core/dos_error.h"
#include "suite/shipped_folder.h"

namespace kv {

namespace {

// Runs the program and tells how it ended.
RunStatus runToEnd(pc::Machine& machine, const SuiteStart& start, std::ostream& errors) {
    try {
        start(machine);
    } catch (const pc::RunEnded&) {
    } catch (const pc::TimeLimitReached& limit) {
        errors << "kelvantor: time limit of " << limit.seconds << " seconds reached\n";
        return RunStatus::kTimedOut;
    } catch (const pc::DosError& error) {
        errors << "kelvantor: run-time error " << error.number() << " at " << error.place() << "\n";
        return RunStatus::kFault;
    } catch (const std::exception& error) {
        errors << "kelvantor: " << error.what() << "\n";
        return RunStatus::kFault;
    }
    return RunStatus::kEnded;
}

// Writes the outputs the options ask for; tells whether all were written.
bool writeOutputs(const Options& options, const pc::Machine& machine, std::ostream& errors) {
    bool written = true;
    auto report = [&](std::optional<std::string> failure) {
        if (!failure) return;
        errors << "kelvantor: " << *failure << "\n";
        written = false;
    };
    if (!options.screenshot.empty()) report(writePng(machine.display.frame(), options.screenshot));
    if (!options.text.empty()) report(writeScreenText(machine.text, options.text));
    return written;
}

}  // namespace

pc::MachineConfig machineConfigOf(const Options& options) {
    pc::MachineConfig config;
    config.mode = options.screen;
    config.directory = options.directory;
    config.drives = options.drives;
    config.printerSink = options.printer;
    config.shippedFolder = shippedFolder();
    return config;
}

RunStatus runSuite(const Options& options, pc::FrontEnd& frontEnd, const SuiteStart& start,
                   std::ostream& errors) {
    const bool logTones = !options.tones.empty();
    const std::string toneFailure =
        "kelvantor: --tones '" + options.tones.string() + "': cannot be written\n";
    std::ofstream toneFile;
    if (logTones) {
        // Opened before the machine exists, so an unwritable path ends the call before the program
        // starts; append mode keeps what an earlier run logged.
        toneFile.open(options.tones, std::ios::binary | std::ios::app);
        if (!toneFile) {
            errors << toneFailure;
            return RunStatus::kFault;
        }
    }
    ToneLoggingFrontEnd toneLog(frontEnd, toneFile);

    pc::Machine machine(machineConfigOf(options), logTones ? toneLog : frontEnd);
    const RunStatus ended = runToEnd(machine, start, errors);
    bool written = writeOutputs(options, machine, errors);
    if (logTones) {
        toneFile.close();
        // Closing flushes the last tones, and fail() also remembers write errors from earlier in
        // the run.
        if (toneFile.fail()) {
            errors << toneFailure;
            written = false;
        }
    }
    // How the program ended outranks a failed output: a run that timed out returns 3 even when its
    // screenshot could not be written, while a normal end with a failed output becomes 1.
    if (ended != RunStatus::kEnded) return ended;
    return written ? RunStatus::kEnded : RunStatus::kFault;
}

}  // namespace kv
