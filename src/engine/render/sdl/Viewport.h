#pragma once
// Where the game's portrait screen sits in the window: the largest rectangle of the screen's shape
// that fits the output, centred, with bars on the other sides (letterboxed). Screen points are
// pixels from the bottom-left corner of the game's screen; window points are output pixels from the
// top-left corner of the window.

#include <cstdint>

#include "engine/base/Math.h"

namespace engine::sdl {

// A window's inner area on the desktop, in desktop pixels.
struct WindowRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The window for a screen of this shape: the largest of exactly that shape (in whole steps of the
// shape's reduced ratio, 9:16 for the portrait screen) that fits the display's usable area below
// room for a title bar, centred in it.
WindowRect FitWindow(const WindowRect& usable, int32_t screenWidth, int32_t screenHeight);

struct Viewport {
    int32_t outputWidth = 1;
    int32_t outputHeight = 1;
    int32_t screenWidth = 1;
    int32_t screenHeight = 1;
    float scale = 1;  // output pixels per screen pixel
    float left = 0;   // the screen's top-left corner in the output
    float top = 0;

    static Viewport Fit(int32_t outputWidth, int32_t outputHeight, int32_t screenWidth, int32_t screenHeight);

    float width() const { return static_cast<float>(screenWidth) * scale; }
    float height() const { return static_cast<float>(screenHeight) * scale; }
    Vector2 ToWindow(Vector2 screen) const;
    Vector2 ToScreen(Vector2 window) const;
    bool Contains(Vector2 window) const;
    // The nearest window point on the screen.
    Vector2 Clamp(Vector2 window) const;
};

}  // namespace engine::sdl
