// The window front end as a module of its own, opened only when a window is wanted, so a
// headless run never loads SDL and the desktop libraries it brings.
#include "frontend/window/module/window_module.h"

#include "frontend/window/window_front_end.h"

extern "C" kv::pc::FrontEnd* KV_WINDOW_ENTRY(kv::frontend::WindowSettings* settings) {
    return kv::frontend::makeWindowFrontEnd(std::move(*settings)).release();
}
