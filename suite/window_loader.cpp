/*
 * Loads the window front end from a shared module at run time and hands its object to the caller,
 * or a message saying why not. Candidate places are tried in order, and a module that fails to
 * load or lacks the entry symbol only records its problem and lets the search go on.
 */
#include "suite/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "frontend/window/module/window_module.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using WindowEntry = pc::FrontEnd* (*)(frontend::WindowSettings*);

// Beside the executable in the build tree; in lib/kelvantor when installed.
std::vector<fs::path> modulePlaces() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path folder = executable.parent_path();
    return {folder / KV_WINDOW_MODULE_FILE,
            folder.parent_path() / "lib" / "kelvantor" / KV_WINDOW_MODULE_FILE};
}

}  // namespace

std::variant<std::unique_ptr<pc::FrontEnd>, std::string> openWindow(
    frontend::WindowSettings settings) {
    // Later failures overwrite this text, so the caller sees the last problem met, and this one
    // only if no module file was found.
    std::string problem = "this build has no window; use --headless";
    for (const fs::path& place : modulePlaces()) {
        std::error_code error;
        if (!fs::is_regular_file(place, error)) continue;
        // Never closed: the front end's code lives in the module until the process ends.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            problem = std::string("cannot load the window: ") + dlerror() + "; use --headless";
            continue;
        }
        auto entry = reinterpret_cast<WindowEntry>(dlsym(module, KV_WINDOW_ENTRY_NAME));
        if (entry == nullptr) {
            problem = place.string() + " is not the suite's window module; use --headless";
            continue;
        }
        std::unique_ptr<pc::FrontEnd> window(entry(&settings));
        // A null window ends the search, since the module itself loaded and answered.
        if (!window) return std::string("cannot open a window; use --headless");
        return window;
    }
    return problem;
}

}  // namespace kv
