/*
 * Hands the settings to SdlFrontEnd::open and returns its result as a pc::FrontEnd.
 */
#include "frontend/window/window_front_end.h"

#include "frontend/window/sdl_front_end.h"

namespace kv::frontend {

std::unique_ptr<pc::FrontEnd> makeWindowFrontEnd(WindowSettings settings) {
    return SdlFrontEnd::open(std::move(settings));
}

}  // namespace kv::frontend
