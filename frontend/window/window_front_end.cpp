#include "frontend/window/window_front_end.h"

#include <stdexcept>

#include "frontend/window/sdl_front_end.h"

namespace kv::frontend {

std::unique_ptr<pc::FrontEnd> makeWindowFrontEnd(const Options& options) {
    WindowSettings settings{options.screen, options.scale, options.directory, {}};
    if (!options.keys.empty()) {
        LoadedKeyScript script = loadKeyScript(options.keys);
        if (!script.error.empty()) throw std::runtime_error(script.error);
        settings.script = std::move(script.events);
    }
    return SdlFrontEnd::open(std::move(settings));
}

}  // namespace kv::frontend
