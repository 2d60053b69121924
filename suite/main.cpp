/*
 * Turns the command line into one run and its outcome into the exit status. Help, version, import
 * and render end early in main; otherwise paths, stored screen settings, key script and first
 * program are settled before a front end exists, and runHeadless or runInWindow then hands one to
 * runSuite. The order matters: the script can be checked only after it is loaded, and the first
 * program only after the registry is filled.
 */
#include <cstdlib>
#include <iostream>
#include <memory>

#include "frontend/common/key_script.h"
#include "frontend/headless/headless_front_end.h"
#include "suite/host_checks.h"
#include "suite/options.h"
#include "suite/render_command.h"
#include "suite/run.h"
#include "suite/startup.h"
#include "suite/window_loader.h"

namespace {

// Bad input on the command line: the user can put it right and try again.
constexpr int kUsageError = 2;

int usageError(const std::string& message) {
    std::cerr << "kelvantor: " << message << "\n";
    return kUsageError;
}

bool displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as not set.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

int runHeadless(const kv::Options& options, std::vector<kv::ScriptEvent> script,
                const kv::SuiteStart& start) {
    kv::HeadlessFrontEnd headless(std::move(script), kv::VirtualClock::kStart, options.timeLimit);
    kv::RunStatus status = kv::runSuite(options, headless, start, std::cerr);
    for (const std::string& failure : headless.failures()) {
        std::cerr << "kelvantor: " << failure << "\n";
        // A failure the front end noted makes the whole run a fault, even when runSuite itself
        // ended well.
        status = kv::RunStatus::kFault;
    }
    return static_cast<int>(status);
}

int runInWindow(const kv::Options& options, std::vector<kv::ScriptEvent> script,
                const kv::SuiteStart& start) {
    if (!displayAvailable()) return usageError("no display; use --headless");
    auto opened =
        kv::openWindow({options.screen, options.scale, options.directory, std::move(script)});
    // The result holds either a message or the window; the message has to be ruled out first, as
    // std::get throws on the wrong one.
    if (auto* problem = std::get_if<std::string>(&opened)) return usageError(*problem);
    auto& window = std::get<std::unique_ptr<kv::pc::FrontEnd>>(opened);
    return static_cast<int>(kv::runSuite(options, *window, start, std::cerr));
}

}  // namespace

int main(int argc, char** argv) {
    const kv::ParsedCommandLine parsed = kv::parseCommandLine({argv + 1, argv + argc});
    // Help text and error message are both strings in the same variant, so isError has to be
    // tested first.
    if (parsed.isError) {
        return usageError(std::get<std::string>(parsed.result) + "\nTry 'kelvantor --help'.");
    }
    if (const auto* text = std::get_if<std::string>(&parsed.result)) {
        std::cout << *text;
        return EXIT_SUCCESS;
    }
    const kv::Options& given = std::get<kv::Options>(parsed.result);
    // Import and render return before checkHostPaths and without a front end; with both given, the
    // import wins.
    if (!given.importSource.empty()) return kv::importFromCommandLine(given, std::cerr);
    if (!given.renderSource.empty()) return kv::renderFromCommandLine(given, std::cerr);
    if (auto problem = kv::checkHostPaths(given)) return usageError(*problem);
    const kv::Options options = kv::withStoredScreen(given);

    std::vector<kv::ScriptEvent> script;
    if (!options.keys.empty()) {
        kv::LoadedKeyScript loaded = kv::loadKeyScript(options.keys);
        if (!loaded.error.empty()) return usageError(loaded.error);
        if (auto problem = kv::checkScriptOutputs(loaded.events)) return usageError(*problem);
        script = std::move(loaded.events);
    }

    kv::ProgramRegistry registry;
    kv::registerPrograms(registry);
    if (auto missing = kv::missingFirstProgram(options, registry)) return usageError(*missing);
    // The lambda holds references to options and registry; both live in main until the run has
    // returned.
    const kv::SuiteStart start = [&](kv::pc::Machine& machine) {
        kv::startSuite(options, machine, registry);
    };
    if (options.headless) return runHeadless(options, std::move(script), start);
    return runInWindow(options, std::move(script), start);
}
