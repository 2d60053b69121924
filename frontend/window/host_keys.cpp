/*
 * Picks out the key presses that are commands to the window; other keys give kNone.
 */
#include "frontend/window/host_keys.h"

namespace kv::frontend {

HostCommand hostCommandOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_F11: return HostCommand::kToggleFullScreen;
        case SDLK_F12: return HostCommand::kScreenshot;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Either Alt key counts; Enter alone is no command.
            return (key.mod & KMOD_ALT) ? HostCommand::kToggleFullScreen : HostCommand::kNone;
        default: return HostCommand::kNone;
    }
}

}  // namespace kv::frontend
