#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "frontend/common/key_script.h"
#include "pc/display/display.h"
#include "pc/machine/front_end.h"

namespace kv::frontend {

// What the window takes from the command line; the suite has read and checked the key script.
struct WindowSettings {
    pc::ScreenMode screen = pc::ScreenMode::kEga640;  // decides the starting size
    int scale = 0;                                    // see startingWindow
    std::filesystem::path directory = ".";            // where F12 writes its screenshots
    std::vector<ScriptEvent> script;                  // typed before the keyboard takes over
};

// The suite in a window on the desktop.  Returns nullptr when no window can be opened (no
// display, no video driver).
std::unique_ptr<pc::FrontEnd> makeWindowFrontEnd(WindowSettings settings);

}  // namespace kv::frontend
