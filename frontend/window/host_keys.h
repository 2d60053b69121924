#pragma once

#include <SDL.h>

namespace kv::frontend {

// Keys the window keeps for itself; they never reach the suite.
enum class HostCommand {
    kNone,
    kToggleFullScreen,  // Alt+Enter or F11
    kScreenshot,        // F12
};

HostCommand hostCommandOf(const SDL_Keysym& key);

}  // namespace kv::frontend
