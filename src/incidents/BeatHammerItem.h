#pragma once
// The hammer that beats ghosts and spies: it runs its callbacks on each beat and when it hits the
// ground. Its animation comes with the incidents; until then it never beats.

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

class BeatHammerItem final : public engine::Component {
  public:
    void SetBeatCallBack(std::function<void()> callback) { beatCallBack = std::move(callback); }
    void SetBeatGroundCallBack(std::function<void()> callback) { beatGroundCallBack = std::move(callback); }

    const std::function<void()>& BeatCallBack() const { return beatCallBack; }
    const std::function<void()>& BeatGroundCallBack() const { return beatGroundCallBack; }

  private:
    std::function<void()> beatCallBack;
    std::function<void()> beatGroundCallBack;
};
