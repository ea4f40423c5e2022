#pragma once
// Calls run a number of frames later, in the update phase, the way an SDK answers a request.
// Calls still waiting when their owner is destroyed are dropped.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class FrameDeferral {
  public:
    FrameDeferral() = default;
    FrameDeferral(const FrameDeferral&) = delete;
    FrameDeferral& operator=(const FrameDeferral&) = delete;

    // 1 is the next frame; less counts as 1. Needs a running engine.
    void Later(int64_t frames, std::function<void()> fn) const;

  private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
