#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/common/key_script.h"
#include "suite/options.h"

namespace kv {

// Checks the folders and files the options name before the run starts, so the user learns of
// a missing folder or an output that cannot be written at once, not after a long run.
// Returns a message for the first problem.
std::optional<std::string> checkHostPaths(const Options& options);

// Checks that the script's screenshots can be written.
std::optional<std::string> checkScriptOutputs(const std::vector<ScriptEvent>& script);

// Checks that `file` can be written (created, or appended to when it exists) without
// changing a file that is there.  `what` names the file in the message ("--text").
std::optional<std::string> checkWritable(const std::filesystem::path& file, std::string_view what);

}  // namespace kv
