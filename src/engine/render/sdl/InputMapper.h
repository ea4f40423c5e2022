#pragma once
// Turns the window's events into the game's: the left mouse button and the mouse's motion are touch
// 0 (down, move, up; holding it still is a long press); the wheel is a two-finger pinch around the
// pointer (fingers 0 and 1 side by side, moving apart for a wheel turned away from the user, together
// for one turned towards the user, lifted a few frames after the wheel stops); window focus and
// close are the application's focus and quit events; Esc (and a back key) is the phone's back
// button, handed to the back handler once per press (a held key repeats nothing). Window points are mapped
// onto the game's letterboxed screen; a press in the bars is ignored, a drag out of the screen is held at its
// edge.

#include <SDL.h>

#include <functional>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/sdl/Viewport.h"

namespace engine::sdl {

class InputMapper {
  public:
    static constexpr float kPinchStartDistance = 240;  // screen pixels between the fingers
    static constexpr float kPinchMinDistance = 40;
    static constexpr float kPinchMaxDistance = 1600;
    static constexpr float kPinchFactorPerNotch = 1.25f;
    static constexpr int kPinchIdleFrames = 4;  // frames without wheel before the fingers lift

    // The screen's place in the window; pixelRatio converts event coordinates into output pixels.
    void SetViewport(const Viewport& viewport, float pixelRatio = 1);
    const Viewport& viewport() const { return viewport_; }

    // What the back button does; none ignores it.
    void SetBackHandler(std::function<void()> handler) { onBack_ = std::move(handler); }

    // Delivers one event to the running engine (queued for its next platform-events phase).
    void Handle(const SDL_Event& event);
    // Once a frame, after its events: moves a pinch on, or lifts its fingers.
    void EndOfEvents();

    bool pressed() const { return pressed_; }
    bool pinching() const { return pinch_.active; }
    bool quitSeen() const { return quit_; }

  private:
    struct Pinch {
        bool active = false;
        bool justStarted = false;
        Vector2 center{0, 0};
        float distance = 0;
        float target = 0;
        int idleFrames = 0;
    };

    Vector2 WindowPoint(int32_t x, int32_t y) const;
    void OnWheel(float notches);
    void MovePinch();
    void EndPinch();
    Vector2 Finger(int index) const;

    Viewport viewport_;
    float pixelRatio_ = 1;
    bool pressed_ = false;
    bool quit_ = false;
    Vector2 pointer_{0, 0};  // window point of the last mouse event
    Pinch pinch_;
    std::function<void()> onBack_;
};

}  // namespace engine::sdl
