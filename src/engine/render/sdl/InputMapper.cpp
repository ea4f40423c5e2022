/*
 * Translates SDL events into pointer and touch calls on Input and into application events. Handle
 * takes the events one by one; EndOfEvents must follow once per frame, because a wheel pinch moves
 * and ends there. The mouse press and the pinch share touch 0, so the two never run together: a
 * press lifts the pinch first, and the wheel does nothing during a press.
 */
#include "engine/render/sdl/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace engine::sdl {

void InputMapper::SetViewport(const Viewport& viewport, float pixelRatio) {
    viewport_ = viewport;
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
}

Vector2 InputMapper::WindowPoint(int32_t x, int32_t y) const {
    // The half moves the point to the middle of its pixel before scaling: at a ratio of 2, x = 10
    // becomes 21, the middle of output pixels 20 and 21.
    return Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * pixelRatio_;
}

Vector2 InputMapper::Finger(int index) const {
    const float half = pinch_.distance * 0.5f;
    return pinch_.center + Vector2(index == 0 ? -half : half, 0);
}

void InputMapper::Handle(const SDL_Event& e) {
    Input& input = Input::Get();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = WindowPoint(e.button.x, e.button.y);
            // A press in the bars leaves pressed_ false, so its release is dropped as well.
            if (pressed_ || !viewport_.Contains(pointer_)) break;
            if (pinch_.active) EndPinch();
            input.PointerDown(viewport_.ToScreen(pointer_));
            pressed_ = true;
            break;
        }
        case SDL_MOUSEMOTION: {
            pointer_ = WindowPoint(e.motion.x, e.motion.y);
            if (pinch_.active && !pressed_) break;  // finger 0 is held by the pinch
            input.PointerMove(viewport_.ToScreen(viewport_.Clamp(pointer_)));
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pointer_ = WindowPoint(e.button.x, e.button.y);
            input.PointerUp(viewport_.ToScreen(viewport_.Clamp(pointer_)));
            pressed_ = false;
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = e.wheel.preciseY;
            // SDL reverses the sign for flipped scrolling; negating it restores the direction in
            // which the wheel was turned.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            pointer_ = WindowPoint(e.wheel.mouseX, e.wheel.mouseY);
            OnWheel(notches);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().Post(AppEvent::FocusGained);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may happen outside the window and never reach us.
                if (pressed_) input.TouchCancel(0);
                pressed_ = false;
                if (pinch_.active) EndPinch();
                Engine::Current().Post(AppEvent::FocusLost);
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat == 0 && onBack_ &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                // A copy: the handler may replace itself (closing the window, say).
                const std::function<void()> handler = onBack_;
                Engine::Current().Guard("back button", handler);
            }
            break;
        case SDL_QUIT:
            if (!quit_) Engine::Current().Post(AppEvent::Quit);
            quit_ = true;
            break;
        default:
            break;
    }
}

void InputMapper::OnWheel(float notches) {
    if (notches == 0 || pressed_) return;
    if (!pinch_.active) {
        if (!viewport_.Contains(pointer_)) return;
        pinch_ = Pinch{};
        pinch_.active = true;
        pinch_.justStarted = true;
        pinch_.center = viewport_.ToScreen(pointer_);
        pinch_.distance = pinch_.target = kPinchStartDistance;
        Input& input = Input::Get();
        input.TouchDown(0, Finger(0));
        input.TouchDown(1, Finger(1));
    }
    // Notches multiply, so fractions work and opposite turns cancel out within the limits: two
    // notches from 240 give 240 * 1.25 * 1.25 = 375.
    pinch_.target = std::clamp(pinch_.target * std::pow(kPinchFactorPerNotch, notches), kPinchMinDistance,
                               kPinchMaxDistance);
    pinch_.idleFrames = 0;
}

void InputMapper::EndOfEvents() {
    if (!pinch_.active) return;
    if (pinch_.justStarted) {  // the fingers go down this frame; they move from the next one
        pinch_.justStarted = false;
        return;
    }
    if (std::abs(pinch_.target - pinch_.distance) > 0.5f) {
        MovePinch();
        return;
    }
    // Idle frames count only once the fingers have reached the target; a new notch resets the
    // count, so a slow scroll stays one gesture.
    if (++pinch_.idleFrames >= kPinchIdleFrames) EndPinch();
}

void InputMapper::MovePinch() {
    // Half of the remaining way each frame, so the motion eases out: 240 to 300 goes 270, 285,
    // 292.5 and so on. A step below one pixel jumps to the target, as halving alone would only
    // creep towards it.
    const float step = (pinch_.target - pinch_.distance) * 0.5f;
    pinch_.distance = std::abs(step) < 1 ? pinch_.target : pinch_.distance + step;
    Input& input = Input::Get();
    input.TouchMove(0, Finger(0));
    input.TouchMove(1, Finger(1));
}

void InputMapper::EndPinch() {
    Input& input = Input::Get();
    input.TouchUp(0, Finger(0));
    input.TouchUp(1, Finger(1));
    pinch_.active = false;
}

}  // namespace engine::sdl
