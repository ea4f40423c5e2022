#pragma once
// What the backend draws into: a window with its renderer, or an offscreen surface with the
// software renderer (screenshots and tests; it needs no display and no video driver).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// Pixels read back: rows from the top, four bytes each (r, g, b, a).
struct RgbaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(int32_t x, int32_t y) const {
        return pixels.data() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

class RenderTarget {
  public:
    struct WindowSettings {
        int32_t width = 540;
        int32_t height = 960;
        int32_t x = SDL_WINDOWPOS_CENTERED;  // of the inner area, on the desktop
        int32_t y = SDL_WINDOWPOS_CENTERED;
        std::string title = "Hospital";
        bool vsync = true;
    };

    // None (logged) when SDL cannot make it.
    static std::unique_ptr<RenderTarget> Offscreen(int32_t width, int32_t height);
    static std::unique_ptr<RenderTarget> Window(const WindowSettings& settings);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool vsync() const { return vsync_; }
    // The size drawn into, in output pixels.
    void OutputSize(int32_t& width, int32_t& height) const;
    // Output pixels per window coordinate of mouse events (high-density displays).
    float PixelRatio() const;
    void Present();
    RgbaImage ReadPixels() const;

  private:
    RenderTarget() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_ = false;
    bool vsync_ = false;
};

}  // namespace engine::sdl
