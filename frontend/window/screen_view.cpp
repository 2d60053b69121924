/*
 * Draws a paletted frame into a resizable SDL window in up to two scaling steps. Each show copies
 * the frame into a source texture, enlarges that by whole factors into a second texture, then
 * scales the result into the centred picture on black. The frame size kept by the last upload also
 * drives the layout, so pointer positions convert through the same picture that is drawn. Both
 * textures are reused until their size changes.
 */
#include "frontend/window/screen_view.h"

namespace kv::frontend {

namespace {

// Packs a colour as opaque ARGB8888, the source texture's format: r 0xAA, g 0x55, b 0 gives
// 0xFFAA5500.
Uint32 argbOf(pc::Rgb colour) {
    return 0xFF000000u | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | Uint32{colour.b};
}

}  // namespace

std::unique_ptr<ScreenView> ScreenView::open(Size size, Size screen) {
    std::unique_ptr<SDL_Window, Destroy> window(
        SDL_CreateWindow("Kelvantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE));
    if (!window) return nullptr;
    // Any renderer that can draw into a texture will do; SDL tries the accelerated ones first
    // and falls back to its software renderer.
    std::unique_ptr<SDL_Renderer, Destroy> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) return nullptr;
    return std::unique_ptr<ScreenView>(
        new ScreenView(std::move(window), std::move(renderer), screen));
}

ScreenView::ScreenView(std::unique_ptr<SDL_Window, Destroy> window,
                       std::unique_ptr<SDL_Renderer, Destroy> renderer, Size screen)
    : window_(std::move(window)), renderer_(std::move(renderer)), screen_(screen) {}

PictureLayout ScreenView::layout() const {
    Size output;
    SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
    return layoutPicture(output, screen_);
}

void ScreenView::show(const pc::IndexedFrame& frame) {
    // The upload must come before the layout: it sets screen_, from which the layout is computed,
    // so a frame of a new size would otherwise be placed by the old one.
    upload(frame);
    if (!source_) return;
    const PictureLayout picture = layout();
    SDL_Renderer* renderer = renderer_.get();
    // A 640x200 screen in a 1280x960 picture is first enlarged to 1280x1000, twice across and five
    // times down, then shrunk to 960 rows.
    SDL_Texture* shown = prescale(picture.prescaled);
    if (shown) {
        SDL_SetRenderTarget(renderer, shown);
        SDL_RenderCopy(renderer, source_.get(), nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
    } else {
        shown = source_.get();
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect target{picture.picture.x, picture.picture.y, picture.picture.width,
                          picture.picture.height};
    SDL_RenderCopy(renderer, shown, nullptr, &target);
    SDL_RenderPresent(renderer);
}

void ScreenView::upload(const pc::IndexedFrame& frame) {
    const Size size{frame.width, frame.height};
    if (!source_ || size != screen_) {
        source_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
        if (!source_) return;
        SDL_SetTextureScaleMode(source_.get(), SDL_ScaleModeNearest);
        // Set after the texture exists, so a failed creation keeps the old size and the next frame
        // tries again.
        screen_ = size;
    }
    Uint32 colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = argbOf(frame.palette[static_cast<std::size_t>(i)]);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source_.get(), nullptr, &pixels, &pitch) != 0) return;
    const std::uint8_t* index = frame.indices.data();
    for (int y = 0; y < size.height; ++y) {
        // The pitch is in bytes and may exceed four times the width, so each row's start is
        // computed from it.
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < size.width; ++x) row[x] = colours[*index++ & 15];
    }
    SDL_UnlockTexture(source_.get());
}

SDL_Texture* ScreenView::prescale(Size size) {
    if (!prescaled_ || size != prescaledSize_) {
        prescaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        prescaledSize_ = size;
        if (prescaled_) SDL_SetTextureScaleMode(prescaled_.get(), SDL_ScaleModeLinear);
    }
    return prescaled_.get();
}

void ScreenView::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ScreenView::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

Point ScreenView::screenPixelAt(Point window) const {
    return frontend::screenPixelAt(window, layout().picture, screen_);
}

void ScreenView::placePointer(Point pixel) {
    // Warping while the pointer is elsewhere would pull it away from another window.
    if (SDL_GetMouseFocus() != window_.get()) return;
    const Point point = windowPointOf(pixel, layout().picture, screen_);
    SDL_WarpMouseInWindow(window_.get(), point.x, point.y);
}

}  // namespace kv::frontend
