/*
 * Plays gestures by queuing events in Input and stepping the engine after each group, so each
 * phase gets a frame of its own. The engine is held by reference and must outlive the simulator.
 */
#include "engine/input/InputSimulator.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace engine {

InputSimulator::InputSimulator() : engine_(Engine::Current()) {}

void InputSimulator::Tap(Vector2 position) {
    Input& input = engine_.Service<Input>();
    input.PointerDown(position);
    engine_.Step();
    input.PointerUp(position);
    engine_.Step();
}

void InputSimulator::Press(Vector2 position, double seconds) {
    Input& input = engine_.Service<Input>();
    input.PointerDown(position);
    engine_.Step();
    const double pressed = engine_.time().unscaledTime;
    // Time is checked between whole frames, so the hold can overrun by part of a frame.
    while (engine_.time().unscaledTime - pressed < seconds)
        engine_.Step();
    input.PointerUp(position);
    engine_.Step();
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int frames) {
    Input& input = engine_.Service<Input>();
    frames = std::max(frames, 1);
    input.PointerDown(from);
    engine_.Step();
    // Starts at 1 because the press already stands at `from`: 0 to 100 in 4 frames visits 25, 50,
    // 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        input.PointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        engine_.Step();
    }
    input.PointerUp(to);
    engine_.Step();
}

void InputSimulator::Pinch(Vector2 center, float fromDistance, float toDistance, int frames) {
    Input& input = engine_.Service<Input>();
    frames = std::max(frames, 1);
    auto at = [&](float distance, int finger) {
        return center + Vector2(finger == 0 ? -distance * 0.5f : distance * 0.5f, 0);
    };
    input.PointerDown(at(fromDistance, 0));
    input.TouchDown(1, at(fromDistance, 1));
    engine_.Step();
    float distance = fromDistance;
    for (int i = 1; i <= frames; ++i) {
        // From 200 to 400 in 4 frames the distance runs 250, 300, 350, 400; around x = 540 the
        // fingers end at 340 and 740.
        distance =
            fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(frames);
        input.PointerMove(at(distance, 0));
        input.TouchMove(1, at(distance, 1));
        engine_.Step();
    }
    input.PointerUp(at(distance, 0));
    input.TouchUp(1, at(distance, 1));
    engine_.Step();
}

}  // namespace engine
