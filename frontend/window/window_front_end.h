#pragma once

#include <memory>

#include "pc/machine/front_end.h"
#include "suite/options.h"

namespace kv::frontend {

// The suite in a window on the desktop.  Returns nullptr when no window can be opened (no
// display, no video driver); throws std::runtime_error with a message ready to show when the
// key script of --keys cannot be read.
std::unique_ptr<pc::FrontEnd> makeWindowFrontEnd(const Options& options);

}  // namespace kv::frontend
