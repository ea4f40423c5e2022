#pragma once
// Gestures for tests. Each call injects its events into the running engine's Input and steps the
// engine frame by frame itself: the press is seen on the first frame, every move on a frame of its
// own, and the call returns after the frame in which the release was seen (the touch is then
// Ended; it is gone on the next frame). Positions are screen pixels, origin bottom-left.

#include "engine/base/Math.h"

namespace engine {

class Engine;

class InputSimulator {
  public:
    InputSimulator();  // the running engine
    explicit InputSimulator(Engine& engine) : engine_(engine) {}

    // Press and release: two frames.
    void Tap(Vector2 position);
    // Hold still for at least `seconds` of unscaled time after the press frame, then release.
    void Press(Vector2 position, double seconds);
    // Press at `from`, `frames` moves evenly to `to`, release at `to`: frames + 2 frames.
    void Drag(Vector2 from, Vector2 to, int frames);
    // Two fingers (0 and 1) side by side around `center`, fromDistance apart, moving evenly apart
    // or together to toDistance over `frames` frames, then both lift: frames + 2 frames.
    void Pinch(Vector2 center, float fromDistance, float toDistance, int frames);

  private:
    Engine& engine_;
};

}  // namespace engine
