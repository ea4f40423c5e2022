#pragma once
// The rewarded video the ads SDK is showing, drawn over the whole game screen above every page:
// its ad unit, the seconds left until the reward, how far it has played and a close button. While
// it is up it takes the mouse: a click on the close button closes the video (without a reward
// before its end), and no click or wheel reaches the game beneath. A press the game held before the
// video came up moves and ends as it would.

#include <SDL.h>

#include <optional>

#include "engine/base/Math.h"
#include "engine/platform/AdsBackend.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/TextDrawer.h"
#include "engine/render/sdl/Viewport.h"

namespace engine::sdl {

class AdOverlay {
  public:
    static constexpr Color kBackground{0.05f, 0.05f, 0.07f, 1};
    static constexpr Color kPicture{0.16f, 0.22f, 0.34f, 1};
    static constexpr Color kProgress{0.95f, 0.75f, 0.20f, 1};
    static constexpr Color kCloseButton{0.85f, 0.85f, 0.88f, 1};
    static constexpr Color kCloseCross{0.10f, 0.10f, 0.12f, 1};
    static constexpr Color kText{1, 1, 1, 1};
    // Screen pixels at the reference resolution.
    static constexpr float kCloseRadius = 64;
    static constexpr float kCloseInset = 110;  // the button's centre from the top-right corner

    // The video on the running engine's ads backend; none when no video is shown.
    static std::optional<ShownVideo> Current();
    // The close button's centre in screen points (pixels from the screen's bottom-left).
    static Vector2 CloseButtonCenter(const Viewport& viewport);
    static bool OnCloseButton(const Viewport& viewport, Vector2 screen);

    // Takes a window event while a video is shown (and the release of a press made on it): true when
    // the game must not see it. `gamePressed`: the game holds a press made before the video showed.
    bool Handle(const SDL_Event& event, const Viewport& viewport, float pixelRatio, bool gamePressed);
    void Draw(Painter& painter, TextDrawer& text, const Viewport& viewport, const ShownVideo& video) const;

  private:
    bool pressed_ = false;       // a press made on the video is held
    bool pressedClose_ = false;  // ... and it began on the close button
};

}  // namespace engine::sdl
