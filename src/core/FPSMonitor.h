#pragma once
// Watches the frame rate after each loading screen: while running it smooths the frame time and
// adds up the seconds spent at 24 frames per second or below; a 5 s watch that ends with more than
// 0.6 of monitorTime spent low sends LowFpsWarning and starts the next watch. The low time is never
// reset, so once it passes 1.8 s every later watch ends with the warning.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/time/Subscription.h"

class FPSMonitor : public Strake::Common::Singleton<FPSMonitor> {
  public:
    static constexpr int32_t kLowFps = 24;
    static constexpr double kWatchSeconds = 5.0;  // unscaled
    static constexpr float kSmoothing = 0.1f;
    static constexpr float kLowShare = 0.6f;

    ~FPSMonitor() override;
    // Subscribes the per-frame step (it does nothing while the watch is stopped).
    void Init() override;

    void Start();
    void Stop();
    // floor(1 / deltaTime); the largest int before any frame was measured.
    int32_t FPS() const;

    float deltaTime = 0;  // smoothed frame time, seconds
    float monitorTime = 3.0f;
    bool runing = false;
    float lowFPSTime = 0;  // since the manager was created
    engine::Subscription iDisposable;

  private:
    void Step();
    void OnWatchEnd();

    engine::Subscription m_frameStep;
};
