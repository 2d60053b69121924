#pragma once

#include <stdlib.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/window/sdl_front_end.h"
#include "pc/machine/machine.h"
#include "tests/support/scratch_folder.h"

namespace kv::frontend {

// Events pushed into SDL's own queue, as the host would report them.
inline void pushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

inline void pushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    pushEvent(event);
}

// A key press as SDL reports it: the key, then the text it typed (if any), then the
// release.  The scan code is the key's place on a US keyboard unless given.
inline void pushPress(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, const char* text = nullptr,
                      SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.keysym.scancode = place != SDL_SCANCODE_UNKNOWN ? place : SDL_GetScancodeFromKey(key);
    event.key.state = SDL_PRESSED;
    event.type = SDL_KEYDOWN;
    pushEvent(event);
    if (text) pushText(text);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    pushEvent(event);
}

inline void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    pushEvent(event);
}

inline void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    pushEvent(event);
}

inline void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    pushEvent(event);
}

// A window front end on SDL's dummy video driver (nothing is shown) with a
// machine of its own, so that events pushed into SDL's queue take the route a user's take.
// Every turn the tests take has events waiting, so the front end never sleeps.
class WindowTest : public pc::ScratchFolder {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // No sound: the window must work without an audio device.
        setenv("SDL_AUDIODRIVER", "none", 1);
    }
    ~WindowTest() override {
        machine_.reset();
        frontEnd_.reset();
    }

    // Opens a 640x480 window on a 640x350 screen.
    void open(std::vector<ScriptEvent> script = {}) {
        WindowSettings settings;
        settings.scale = 1;
        settings.directory = root();
        settings.script = std::move(script);
        frontEnd_ = SdlFrontEnd::open(std::move(settings));
        ASSERT_TRUE(frontEnd_) << SDL_GetError();
        pc::MachineConfig config;
        config.directory = root();
        machine_.emplace(config, *frontEnd_);
    }

    SdlFrontEnd& frontEnd() { return *frontEnd_; }
    pc::Machine& machine() { return *machine_; }
    void idle() { frontEnd_->idle(*machine_); }

    // The keys waiting in the PC's keyboard, taken out.
    std::vector<pc::Key> keysArrived() {
        std::vector<pc::Key> keys;
        while (const std::optional<pc::Key> key = machine_->keyboard.poll()) keys.push_back(*key);
        return keys;
    }

private:
    std::unique_ptr<SdlFrontEnd> frontEnd_;
    std::optional<pc::Machine> machine_;
};

}  // namespace kv::frontend
