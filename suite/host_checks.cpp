/*
 * Tests the paths a run will use and returns a message for the first one that fails, or nothing.
 * checkHostPaths goes through the folders, the key script and the output files in that order;
 * checkScriptOutputs does the same for the files named inside a loaded script. Both leave output
 * files to checkWritable, which tests by really opening them.
 */
#include "suite/host_checks.h"

#include <fstream>

namespace kv {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::optional<std::string> checkDirectory(const fs::path& directory, std::string_view what) {
    std::error_code error;
    // With the error code a path that cannot be examined gives false instead of an exception, and
    // so the same message as a missing folder.
    if (fs::is_directory(directory, error)) return std::nullopt;
    return std::string(what) + " " + quoted(directory) + ": no such directory";
}

}  // namespace

std::optional<std::string> checkWritable(const fs::path& file, std::string_view what) {
    const std::string named = std::string(what) + " " + quoted(file);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (fs::is_directory(status)) return named + ": is a directory";
    if (fs::exists(status)) {
        // Append mode opens the file without emptying it, and nothing is written, so its contents
        // stay as they are.
        if (std::ofstream(file, std::ios::binary | std::ios::app)) return std::nullopt;
        return named + ": cannot be written";
    }
    // A bare name such as "out.png" has an empty parent path; its folder is the current one.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, error)) return named + ": no such directory " + quoted(folder);
    // Trying is the only sure test; the trial file goes again at once.
    const bool created = std::ofstream(file, std::ios::binary).good();
    // The trial stream was a temporary and is closed by now. Removing comes before the result is
    // looked at, so it happens on both ways out.
    fs::remove(file, error);
    if (!created) return named + ": cannot be written";
    return std::nullopt;
}

std::optional<std::string> checkHostPaths(const Options& options) {
    if (auto problem = checkDirectory(options.directory, "--dir")) return problem;
    for (const auto& [letter, folder] : options.drives) {
        if (auto problem = checkDirectory(folder, "--drive " + std::string(1, letter) + ":")) {
            return problem;
        }
    }
    if (!options.keys.empty()) {
        std::error_code error;
        if (!fs::is_regular_file(options.keys, error))
            return "--keys " + quoted(options.keys) + ": no such file";
    }
    const std::pair<const fs::path*, std::string_view> outputs[] = {
        {&options.printer, "--printer"},
        {&options.screenshot, "--screenshot"},
        {&options.text, "--text"},
        {&options.tones, "--tones"},
    };
    for (const auto& [file, what] : outputs) {
        // An empty path means the option was not given.
        if (file->empty()) continue;
        if (auto problem = checkWritable(*file, what)) return problem;
    }
    return std::nullopt;
}

std::optional<std::string> checkScriptOutputs(const std::vector<ScriptEvent>& script) {
    for (const ScriptEvent& event : script) {
        if (const auto* shot = std::get_if<Screenshot>(&event)) {
            if (auto problem = checkWritable(shot->file, "{Shot}")) return problem;
        }
    }
    return std::nullopt;
}

}  // namespace kv
