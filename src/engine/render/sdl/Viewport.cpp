/*
 * Works out where a screen of fixed shape sits on a display, and converts points between the two.
 * FitWindow sizes a desktop window in whole pixels, while Fit fills a Viewport in floats, whose
 * scale, left and top the other methods then read. The y axis turns over between screen and
 * window.
 */
#include "engine/render/sdl/Viewport.h"

#include <algorithm>
#include <numeric>

namespace engine::sdl {

namespace {

// Window managers put a title bar above the inner area; the usable area does not leave room for it.
constexpr int32_t kTitleBarRoom = 40;
// Steps of the ratio a window keeps even on a display too small for it.
constexpr int32_t kMinSteps = 16;

}  // namespace

WindowRect FitWindow(const WindowRect& usable, int32_t screenWidth, int32_t screenHeight) {
    const int32_t divisor = std::gcd(std::max(1, screenWidth), std::max(1, screenHeight));
    const int32_t stepW = std::max(1, screenWidth) / divisor;
    const int32_t stepH = std::max(1, screenHeight) / divisor;
    const int32_t room = usable.height > 4 * kTitleBarRoom ? kTitleBarRoom : 0;
    const int32_t availW = std::max(0, usable.width);
    const int32_t availH = std::max(0, usable.height - room);
    // For a 1080x1920 screen the step is 9x16. A usable area of 1920x1040 leaves 1000 below the
    // title bar, so min(213, 62) gives 62 steps: a 558x992 window at x 681, y 44. When the minimum
    // of 16 steps wins, the window may be larger than the area.
    const int32_t steps = std::max(kMinSteps, std::min(availW / stepW, availH / stepH));
    WindowRect w;
    w.width = steps * stepW;
    w.height = steps * stepH;
    w.x = usable.x + (availW - w.width) / 2;
    w.y = usable.y + room + (availH - w.height) / 2;
    return w;
}

Viewport Viewport::Fit(int32_t outputWidth, int32_t outputHeight, int32_t screenWidth, int32_t screenHeight) {
    Viewport v;
    v.outputWidth = std::max(1, outputWidth);
    v.outputHeight = std::max(1, outputHeight);
    v.screenWidth = std::max(1, screenWidth);
    v.screenHeight = std::max(1, screenHeight);
    v.scale = std::min(static_cast<float>(v.outputWidth) / static_cast<float>(v.screenWidth),
                       static_cast<float>(v.outputHeight) / static_cast<float>(v.screenHeight));
    v.left = (static_cast<float>(v.outputWidth) - v.width()) * 0.5f;
    v.top = (static_cast<float>(v.outputHeight) - v.height()) * 0.5f;
    return v;
}

Vector2 Viewport::ToWindow(Vector2 screen) const {
    return {left + screen.x * scale, top + (static_cast<float>(screenHeight) - screen.y) * scale};
}

Vector2 Viewport::ToScreen(Vector2 window) const {
    return {(window.x - left) / scale, static_cast<float>(screenHeight) - (window.y - top) / scale};
}

bool Viewport::Contains(Vector2 window) const {
    return window.x >= left && window.x < left + width() && window.y >= top && window.y < top + height();
}

Vector2 Viewport::Clamp(Vector2 window) const {
    // Contains excludes the right and bottom edges, so the half pixel keeps a clamped point inside
    // them.
    return {std::clamp(window.x, left, left + width() - 0.5f),
            std::clamp(window.y, top, top + height() - 0.5f)};
}

}  // namespace engine::sdl
