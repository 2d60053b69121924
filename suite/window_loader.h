#pragma once

#include <memory>
#include <string>
#include <variant>

#include "frontend/window/window_front_end.h"
#include "pc/machine/front_end.h"

namespace kv {

// Opens the suite's window through the window module (frontend/window/module), which only
// a run with a window loads.  A message when the module is missing or cannot be loaded, or
// when no window can be opened.
std::variant<std::unique_ptr<pc::FrontEnd>, std::string> openWindow(
    frontend::WindowSettings settings);

}  // namespace kv
