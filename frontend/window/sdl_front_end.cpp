#include "frontend/window/sdl_front_end.h"

#include <iostream>
#include <thread>

#include "frontend/common/png_writer.h"
#include "frontend/window/host_clock.h"
#include "frontend/window/screenshot_files.h"
#include "render/epson_stream.h"
#include "render/file_render.h"
#include "render/pcl_stream.h"

namespace kv::frontend {

namespace {

using Clock = std::chrono::steady_clock;

const std::string kTitle = "Kelvantor";

// A turn from pump at most this often: about one frame of a 60 Hz monitor.
constexpr auto kFrameInterval = std::chrono::microseconds(16'667);
// idle wakes up this often even when nothing happens, so a program that idles while it
// watches the clock still sees it move.
constexpr auto kIdleWakeUp = std::chrono::milliseconds(250);

Size screenSizeOf(pc::ScreenMode mode) {
    const pc::ModeGeometry& geometry = pc::geometryOf(mode);
    return {geometry.width, geometry.height};
}

Size usableDesktop() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
    return {bounds.w, bounds.h};
}

// The mouse driver's button number of a host button: 0 left, 1 right; others have none.
std::optional<int> driverButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::open(WindowSettings settings) {
    // The suite sits waiting for keys for long stretches: let the screen saver and the
    // desktop's compositor work as they do for any other window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    auto sdl = std::make_unique<Sdl>();
    const Size screen = screenSizeOf(settings.screen);
    const Size desktop = usableDesktop();
    const StartingWindow start = startingWindow(screen, settings.scale, desktop);
    if (start.reduced) {
        std::cerr << "kelvantor: --scale " << settings.scale << " does not fit the display ("
                  << desktop.width << "x" << desktop.height << " usable); starting at --scale "
                  << start.scale << "\n";
    }
    auto view = ScreenView::open(start.size, screen);
    if (!view) return nullptr;
    return std::unique_ptr<SdlFrontEnd>(
        new SdlFrontEnd(std::move(sdl), std::move(view), std::move(settings)));
}

SdlFrontEnd::SdlFrontEnd(std::unique_ptr<Sdl> sdl, std::unique_ptr<ScreenView> view,
                         WindowSettings settings)
    : sdl_(std::move(sdl)), view_(std::move(view)), directory_(std::move(settings.directory)) {
    if (!settings.script.empty()) typist_.emplace(std::move(settings.script));
}

void SdlFrontEnd::idle(pc::Machine& machine) {
    if (typeScript(machine)) return;
    const bool anything = takeTurn(machine);
    if (!anything && !machine.keyboard.hasKey()) sleepUntilEvent(machine, kIdleWakeUp);
    endRunIfClosed();
}

void SdlFrontEnd::pump(pc::Machine& machine) {
    endRunIfClosed();
    if (Clock::now() - lastTurn_ < kFrameInterval) return;
    takeTurn(machine);
    endRunIfClosed();
}

void SdlFrontEnd::tone(double frequency, double ticks) {
    const std::chrono::duration<double> length(ticks / pc::kTicksPerSecond);
    speaker_.play(frequency, length.count());
    // The host's events wait in SDL's queue meanwhile; tones are short.
    std::this_thread::sleep_for(length);
}

void SdlFrontEnd::wait(pc::Machine& machine, double seconds) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
    for (;;) {
        takeTurn(machine);
        endRunIfClosed();
        const auto left = end - Clock::now();
        if (left <= Clock::duration::zero()) return;
        sleepUntilEvent(machine, std::chrono::ceil<std::chrono::milliseconds>(left));
        endRunIfClosed();
    }
}

pc::ClockReading SdlFrontEnd::now() const {
    return localClockReading(std::chrono::system_clock::now());
}

bool SdlFrontEnd::takeTurn(pc::Machine& machine) {
    // The program's own pointer moves come first: they were made before anything that is
    // still waiting in the queue was seen by the program.
    followProgramPointer(machine);
    bool anything = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, machine);
        anything = true;
    }
    // A screenshot shows what the keys typed before F12 did, so it waits until the program
    // has taken them.
    if (screenshotWanted_ && !machine.keyboard.hasKey()) {
        screenshotWanted_ = false;
        writeScreenshot(machine);
    }
    if (!latestPrint_) latestPrint_.emplace(machine.printer.sink());
    if (printWanted_ && !machine.keyboard.hasKey()) {
        printWanted_ = false;
        showLatestPrint();
    }
    present(machine);
    lastTurn_ = Clock::now();
    return anything;
}

void SdlFrontEnd::sleepUntilEvent(pc::Machine& machine, std::chrono::milliseconds timeout) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) {
        handle(event, machine);
        takeTurn(machine);
    }
}

bool SdlFrontEnd::typeScript(pc::Machine& machine) {
    if (!typist_) return false;
    if (typist_->usedUp()) {
        // The headless front end ends the run here; in a window the keyboard takes over.
        showScriptFailures();
        typist_.reset();
        return false;
    }
    typist_->takeTurn(machine);
    showScriptFailures();
    // Turns are paced while the script types, so a long script is not slowed down by
    // showing every key's effect.
    pump(machine);
    return true;
}

void SdlFrontEnd::endRunIfClosed() const {
    if (closed_) throw pc::RunEnded{};
}

void SdlFrontEnd::handle(const SDL_Event& event, pc::Machine& machine) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redrawWanted_ = true; break;
        case SDL_KEYUP: machine.keyboard.setShiftState(shiftStateOf(SDL_GetModState())); break;
        case SDL_KEYDOWN: {
            machine.keyboard.setShiftState(shiftStateOf(SDL_GetModState()));
            const HostCommand command = hostCommandOf(event.key.keysym);
            if (showingPrint_ && command == HostCommand::kNone) {
                // The key that puts the screen back is not typed, nor the text it makes.
                showingPrint_ = false;
                redrawWanted_ = true;
                const SDL_Keycode sym = event.key.keysym.sym;
                dropText_ = sym >= SDLK_SPACE && sym < SDLK_DELETE;
                break;
            }
            if (command != HostCommand::kNone) {
                if (!event.key.repeat) carryOut(command);
                break;
            }
            [[fallthrough]];
        }
        case SDL_TEXTINPUT:
            if (event.type == SDL_TEXTINPUT && dropText_) {
                dropText_ = false;
                break;
            }
            for (const pc::Key& key : keys_.translate(event)) {
                // While the script types, the keyboard waits its turn.
                if (!typist_) machine.keyboard.push(key);
            }
            break;
        case SDL_MOUSEMOTION: movePointer({event.motion.x, event.motion.y}, machine); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            movePointer({event.button.x, event.button.y}, machine);
            const std::optional<int> button = driverButtonOf(event.button.button);
            if (!button) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                machine.mouse.pressButton(*button);
            } else {
                machine.mouse.releaseButton(*button);
            }
            break;
        }
        default: break;
    }
}

void SdlFrontEnd::carryOut(HostCommand command) {
    switch (command) {
        case HostCommand::kToggleFullScreen: view_->toggleFullScreen(); break;
        case HostCommand::kScreenshot: screenshotWanted_ = true; break;
        case HostCommand::kShowPrint: printWanted_ = true; break;
        case HostCommand::kNone: break;
    }
}

void SdlFrontEnd::movePointer(Point window, pc::Machine& machine) {
    const Point pixel = view_->screenPixelAt(window);
    machine.mouse.moveTo(pixel.x, pixel.y);
    // What the driver made of it, held to its ranges: the program has not moved it.
    const pc::Mouse::Status status = machine.mouse.status();
    pointer_ = {status.x, status.y};
}

void SdlFrontEnd::followProgramPointer(pc::Machine& machine) {
    const pc::Mouse::Status status = machine.mouse.status();
    const Point position{status.x, status.y};
    if (position == pointer_) return;
    // The program placed the pointer (or reset the driver): the host pointer goes there too,
    // or its next move would throw the program's choice away.
    pointer_ = position;
    view_->placePointer(position);
}

void SdlFrontEnd::present(pc::Machine& machine) {
    if (showingPrint_) return;
    const std::uint64_t change = machine.display.changeCount();
    if (!redrawWanted_ && shownChange_ == change) return;
    view_->show(machine.display.frame());
    shownChange_ = change;
    redrawWanted_ = false;
}

void SdlFrontEnd::writeScreenshot(pc::Machine& machine) {
    const std::optional<std::filesystem::path> file = nextScreenshotPath(directory_);
    if (!file) {
        view_->setTitle(kTitle + " - no free screenshot name left in " + directory_.string());
        return;
    }
    const std::optional<std::string> failure = writePng(machine.display.frame(), *file);
    view_->setTitle(kTitle + " - " + (failure ? *failure : "screen written to " + file->string()));
}

void SdlFrontEnd::showLatestPrint() {
    const std::string bytes = latestPrint_->bytes();
    if (bytes.empty()) {
        view_->setTitle(kTitle + " - nothing printed yet");
        return;
    }
    const render::FileKind kind = render::kindOf({}, bytes);
    const auto page = kind == render::FileKind::kPclStream ? render::decodePclStream(bytes)
                                                           : render::decodeEpsonStream(bytes);
    if (const auto* damage = std::get_if<render::Damage>(&page)) {
        view_->setTitle(kTitle + " - the last print: " + damage->message);
        return;
    }
    view_->show(std::get<render::Rendering>(page).frame);
    showingPrint_ = true;
    view_->setTitle(kTitle + " - the last print; any key goes back to the screen");
}

void SdlFrontEnd::showScriptFailures() {
    const std::vector<std::string>& failures = typist_->failures();
    if (failures.size() == scriptFailuresShown_) return;
    scriptFailuresShown_ = failures.size();
    view_->setTitle(kTitle + " - " + failures.back());
}

}  // namespace kv::frontend
