#pragma once
// Frame clocks. Game time is scaled by the time scale; unscaled time is not; real time keeps
// running while the game is paused or away (tests move it with Engine::AdvanceRealTime).

#include <cstdint>

namespace engine {

struct Time {
    int64_t frameCount = 0;
    float deltaTime = 0;  // scaled
    float unscaledDeltaTime = 0;
    double time = 0;  // game time since start-up
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1.0f;
    int32_t targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;

    // Accessors for the running engine's clocks.
    static const Time& Now();
    static float DeltaTime() { return Now().deltaTime; }
    static float UnscaledDeltaTime() { return Now().unscaledDeltaTime; }
    static double GameTime() { return Now().time; }
    static double UnscaledTime() { return Now().unscaledTime; }
    static double RealTime() { return Now().realtimeSinceStartup; }
    static int64_t FrameCount() { return Now().frameCount; }
};

}  // namespace engine
