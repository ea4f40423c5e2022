/*
 * Filters window events for the game while a video is shown, and paints that video. The video's
 * state is asked from the ads backend at each event; only the press held on the video is
 * remembered here, so that its release is judged together with it. Hit tests turn window
 * coordinates into screen points, while drawing goes the other way through ToWindow.
 */
#include "engine/render/sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

namespace engine::sdl {

namespace {

// The screen point under a window event's coordinates.
Vector2 ScreenPoint(const Viewport& viewport, float pixelRatio, int32_t x, int32_t y) {
    // The half moves from the pixel's corner to its centre before scaling: x = 10 at ratio 2 gives
    // 21.
    return viewport.ToScreen(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) *
                             pixelRatio);
}

}  // namespace

std::optional<ShownVideo> AdOverlay::Current() {
    Platform* platform = Engine::Current().FindService<Platform>();
    return platform ? platform->ads().Showing() : std::nullopt;
}

Vector2 AdOverlay::CloseButtonCenter(const Viewport& viewport) {
    return {static_cast<float>(viewport.screenWidth) - kCloseInset,
            static_cast<float>(viewport.screenHeight) - kCloseInset};
}

bool AdOverlay::OnCloseButton(const Viewport& viewport, Vector2 screen) {
    const Vector2 d = screen - CloseButtonCenter(viewport);
    // Comparing squares needs no root. The limit is 64 * 64 = 4096, so an offset of (40, 50), 4100
    // in all, just misses.
    return d.x * d.x + d.y * d.y <= kCloseRadius * kCloseRadius;
}

bool AdOverlay::Handle(const SDL_Event& e, const Viewport& viewport, float pixelRatio, bool gamePressed) {
    const bool shown = Current().has_value();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (!shown || e.button.button != SDL_BUTTON_LEFT) return shown;
            // While the game holds an earlier press, a new one is swallowed but not tracked, so
            // the coming release still goes to the game.
            if (!pressed_ && !gamePressed) {
                pressed_ = true;
                pressedClose_ =
                    OnCloseButton(viewport, ScreenPoint(viewport, pixelRatio, e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) return shown;
            if (!pressed_) return shown && !gamePressed;
            pressed_ = false;
            // A click must begin and end on the button; sliding off before letting go cancels it.
            const bool click = pressedClose_ && OnCloseButton(viewport, ScreenPoint(viewport, pixelRatio,
                                                                                    e.button.x, e.button.y));
            pressedClose_ = false;
            // The video may have ended while the button was down. The release is swallowed all the
            // same, because the game never saw its press.
            if (shown && click)
                if (Platform* platform = Engine::Current().FindService<Platform>())
                    platform->ads().CloseShownVideo();
            return true;
        }
        case SDL_MOUSEMOTION:
            return pressed_ || (shown && !gamePressed);
        case SDL_MOUSEWHEEL:
            return shown;
        default:
            return false;
    }
}

void AdOverlay::Draw(Painter& painter, TextDrawer& text, const Viewport& viewport,
                     const ShownVideo& video) const {
    // ToWindow converts positions only, so lengths and font sizes are multiplied by the scale
    // here.
    const float s = viewport.scale;
    const float w = static_cast<float>(viewport.screenWidth);
    const float h = static_cast<float>(viewport.screenHeight);
    painter.FillRect(viewport.left, viewport.top, viewport.width(), viewport.height(), kBackground);

    // The picture: a panel in the middle, the unit's name in it, the time left below.
    const Vector2 panelTopLeft = viewport.ToWindow({w * 0.08f, h * 0.68f});
    painter.FillRect(panelTopLeft.x, panelTopLeft.y, w * 0.84f * s, h * 0.36f * s, kPicture);
    text.Label("Rewarded video", viewport.ToWindow({w * 0.5f, h * 0.62f}), 44 * s, kText);
    text.Label(video.adUnitId, viewport.ToWindow({w * 0.5f, h * 0.52f}), 52 * s, kText);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the end; max keeps an overrun
    // from counting below zero.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, video.lengthSeconds - video.elapsedSeconds)));
    const std::string countdown =
        video.rewarded ? std::string("Reward earned") : "Reward in " + std::to_string(left) + " s";
    text.Label(countdown, viewport.ToWindow({w * 0.5f, h * 0.40f}), 48 * s, kText);

    // How far it has played, along the bottom of the panel.
    const float share =
        video.lengthSeconds > 0 ? std::clamp(video.elapsedSeconds / video.lengthSeconds, 0.0f, 1.0f) : 1;
    // The bar grows from the panel's left edge: 10 of 30 seconds fill a third. A video without a
    // length shows it full.
    const Vector2 bar = viewport.ToWindow({w * 0.08f, h * 0.33f});
    painter.FillRect(bar.x, bar.y, w * 0.84f * s * share, 14 * s, kProgress);

    const Vector2 close = viewport.ToWindow(CloseButtonCenter(viewport));
    const float r = kCloseRadius * s;
    painter.FillCircle(close, r, kCloseButton);
    // Each arm reaches 0.45 r both ways, about 0.64 r along the diagonal, which keeps the cross
    // inside the circle.
    const float arm = r * 0.45f;
    painter.Line(close + Vector2(-arm, -arm), close + Vector2(arm, arm), 8 * s, kCloseCross);
    painter.Line(close + Vector2(-arm, arm), close + Vector2(arm, -arm), 8 * s, kCloseCross);
}

}  // namespace engine::sdl
