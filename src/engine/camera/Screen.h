#pragma once
// The size of the screen in pixels. The window backend sets it; headless runs keep the phone
// portrait default. Screen coordinates are pixels with the origin at the bottom-left corner.

#include <cstdint>

#include "engine/scene/Engine.h"

namespace engine {

class Screen final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Screen; }
    static constexpr int32_t kDefaultWidth = 1080;
    static constexpr int32_t kDefaultHeight = 1920;

    // The running engine's screen (the default size when no engine runs).
    static int32_t width();
    static int32_t height();
    // Sizes below one pixel are raised to one.
    static void SetResolution(int32_t width, int32_t height);

  private:
    int32_t width_ = kDefaultWidth;
    int32_t height_ = kDefaultHeight;
};

}  // namespace engine
