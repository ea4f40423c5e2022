/*
 * Builds the renderer for either a window or a memory surface and reads its pixels back. Both
 * factories fill a half-built object step by step; on failure they return null, and the destructor
 * releases just what had been made, so each member must be set as soon as its resource exists.
 */
#include "engine/render/sdl/RenderTarget.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::sdl {

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int32_t width, int32_t height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    // SDL gets at least one pixel each way, so a zero or negative size still yields a surface.
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface_) {
        log::Error("render: cannot make an offscreen surface of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // The renderer draws straight into surface_, which therefore has to outlive it.
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        log::Error("render: cannot make the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::Window(const WindowSettings& s) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("render: no video: {}", SDL_GetError());
        return nullptr;
    }
    // Set only after a successful start, so that the destructor's quit matches exactly one init.
    t->video_ = true;
    t->window_ = SDL_CreateWindow(s.title.c_str(), s.x, s.y, std::max(1, s.width), std::max(1, s.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        log::Error("render: cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!t->renderer_) {
        log::Error("render: cannot make a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(t->renderer_, &info) == 0) {
        // Taken from the renderer itself, since the request may be refused and the software
        // fallback does not ask for vsync.
        t->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        log::Info("render: window {}x{} with the {} renderer", s.width, s.height, info.name);
    }
    return t;
}

RenderTarget::~RenderTarget() {
    // The renderer goes first because it uses the surface or window, and the video subsystem last
    // because the window needs it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderTarget::OutputSize(int32_t& width, int32_t& height) const {
    int w = 1, h = 1;
    // If the query fails, the surface gives the size; a window target then keeps SDL's output or
    // the initial 1.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_) {
        w = surface_->w;
        h = surface_->h;
    }
    width = w;
    height = h;
}

float RenderTarget::PixelRatio() const {
    if (!window_) return 1;
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    OutputSize(ow, oh);
    // Only widths are compared: a window 540 wide with an output of 1080 gives 2.
    return ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
}

void RenderTarget::Present() {
    SDL_RenderPresent(renderer_);
}

RgbaImage RenderTarget::ReadPixels() const {
    RgbaImage image;
    OutputSize(image.width, image.height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    // The format names a packed 32-bit value from its high byte down, so on little-endian machines
    // the bytes lie in memory as r, g, b, a.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                             image.width * 4) != 0) {
        log::Error("render: cannot read the picture back: {}", SDL_GetError());
        // A failed read returns an empty image, which PngWriter::Write refuses.
        image.pixels.clear();
        image.width = image.height = 0;
    }
    return image;
}

}  // namespace engine::sdl
