#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// What a run of the built executable gave.
struct ProcessResult {
    int status = -1;  // exit status, -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs the built `kelvantor` directly (no shell) with the given arguments and environment,
// its standard output and error captured in files under `scratch`.
inline ProcessResult runKelvantor(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment,
                                  const std::filesystem::path& scratch) {
    const std::string binary = std::string(KV_BINARY_DIR) + "/suite/kelvantor";
    const std::filesystem::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";

    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& s : strings) list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> envp = environment;
    std::vector<char*> argvList = pointers(argv), envList = pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    ProcessResult result;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argvList.data(), envList.data()) ==
        0) {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);

    auto contentOf = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    result.out = contentOf(outFile);
    result.err = contentOf(errFile);
    return result;
}

// Runs `kelvantor --headless` in `folder`, typing the script in `keysFile` and leaving the
// text rows in folder/screen.txt.  The environment is this process's without a display, so
// the run is headless whatever the machine has.
inline ProcessResult runHeadless(const std::filesystem::path& folder,
                                 const std::filesystem::path& keysFile,
                                 const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments{"--headless",
                                       "--dir",
                                       folder.string(),
                                       "--keys",
                                       keysFile.string(),
                                       "--text",
                                       (folder / "screen.txt").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=")) continue;
        environment.emplace_back(entry);
    }
    return runKelvantor(arguments, environment, folder);
}

}  // namespace kv
