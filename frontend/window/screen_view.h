#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/window/picture_layout.h"
#include "pc/display/display.h"

namespace kv::frontend {

// The window and what it shows: the screen's frame in the picture that layoutPicture gives,
// black bars around it.  Window points are output pixels: the window is not opened for high
// pixel density, so the two are the same.
class ScreenView {
public:
    // Opens a resizable window of `size` for a screen of `screen` pixels; nullptr when no
    // window can be opened or drawn in.
    static std::unique_ptr<ScreenView> open(Size size, Size screen);

    // Shows a frame at once (the renderer does not wait for the monitor's refresh, which would
    // only delay the answer to a key).
    void show(const pc::IndexedFrame& frame);

    void toggleFullScreen();
    void setTitle(const std::string& title);

    // The screen pixel under a window point, through the current picture.
    Point screenPixelAt(Point window) const;
    // Moves the host pointer onto a screen pixel, when the pointer is in the window.
    void placePointer(Point pixel);

private:
    struct Destroy {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, Destroy>;

    ScreenView(std::unique_ptr<SDL_Window, Destroy> window,
               std::unique_ptr<SDL_Renderer, Destroy> renderer, Size screen);

    PictureLayout layout() const;
    // Copies the frame's colours into the source texture, made anew when the size changed.
    void upload(const pc::IndexedFrame& frame);
    // The source enlarged by whole factors, drawn again for every frame; nullptr when the
    // renderer cannot make a texture that large, and then the source is scaled directly.
    SDL_Texture* prescale(Size size);

    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    Texture source_;
    Texture prescaled_;
    Size screen_;
    Size prescaledSize_;
};

}  // namespace kv::frontend
