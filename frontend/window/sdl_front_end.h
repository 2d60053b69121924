#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "frontend/common/key_script.h"
#include "frontend/common/latest_print.h"
#include "frontend/common/script_typist.h"
#include "frontend/window/key_translator.h"
#include "frontend/window/screen_view.h"
#include "frontend/window/speaker_output.h"
#include "frontend/window/window_front_end.h"
#include "pc/machine/front_end.h"
#include "pc/machine/machine.h"

namespace kv::frontend {

// The suite in an SDL window.
//
// The program's waits are the window's turns: each one gathers the host's events (keys into
// the keyboard, pointer and buttons into the mouse), moves the host pointer where the program
// put the mouse's, and shows the screen when it has changed.  idle then sleeps in SDL's event
// wait until something happens; pump takes a turn at most once a frame, so a program that
// looks for Esc all through a long drawing still shows it growing, at little cost.
//
// Closing the window asks nothing: the run ends (RunEnded) at the next idle, pump or wait.
// Those come between the program's statements, never inside a write to a file; and a save
// that a close cuts short leaves the old file as it was, since saves write a temporary file
// and rename it only when it is complete.
class SdlFrontEnd : public pc::FrontEnd {
public:
    // Opens the window; nullptr when there is no display to open it on.
    static std::unique_ptr<SdlFrontEnd> open(WindowSettings settings);

    void idle(pc::Machine& machine) override;
    void pump(pc::Machine& machine) override;
    void tone(double frequency, double ticks) override;
    void wait(pc::Machine& machine, double seconds) override;
    pc::ClockReading now() const override;

private:
    // SDL itself, started before anything else of the window and shut down after it.
    struct Sdl {
        ~Sdl() { SDL_Quit(); }
    };

    SdlFrontEnd(std::unique_ptr<Sdl> sdl, std::unique_ptr<ScreenView> view,
                WindowSettings settings);

    // Takes a turn; true when there were events.
    bool takeTurn(pc::Machine& machine);
    // Sleeps until an event arrives or `timeout` has passed, then takes a turn.
    void sleepUntilEvent(pc::Machine& machine, std::chrono::milliseconds timeout);
    // Types the next key of the script; false once the script is used up.
    bool typeScript(pc::Machine& machine);
    void endRunIfClosed() const;

    void handle(const SDL_Event& event, pc::Machine& machine);
    void carryOut(HostCommand command);
    void movePointer(Point window, pc::Machine& machine);
    void followProgramPointer(pc::Machine& machine);
    void present(pc::Machine& machine);
    void writeScreenshot(pc::Machine& machine);
    // Shows the page printed last in place of the screen, until the next key.
    void showLatestPrint();
    void showScriptFailures();

    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<ScreenView> view_;
    SpeakerOutput speaker_;
    KeyTranslator keys_;
    std::filesystem::path directory_;
    // Types the script the way the headless front end does; gone once the script is used up.
    std::optional<ScriptTypist> typist_;
    std::size_t scriptFailuresShown_ = 0;

    std::optional<std::uint64_t> shownChange_;  // the display's change count last shown
    bool redrawWanted_ = false;                 // the window needs drawing again
    Point pointer_;                             // the mouse position last reported or followed
    bool screenshotWanted_ = false;             // F12 was pressed
    bool printWanted_ = false;                  // Shift+F12 was pressed
    bool showingPrint_ = false;                 // a page is shown instead of the screen
    bool dropText_ = false;                     // the text of the key that ended the showing
    std::optional<LatestPrint> latestPrint_;    // from the first turn, when the sink is known
    bool closed_ = false;
    std::chrono::steady_clock::time_point lastTurn_;
};

}  // namespace kv::frontend
