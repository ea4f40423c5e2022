#pragma once
// The tutorial's pointing fingers.

#include "core/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GuideFingerMgr : public Strake::Common::Singleton<GuideFingerMgr> {
  public:
    void Init() override {}
    // Hides every finger: there are none yet, so it only logs.
    void StopAllFingers();
    // The finger shown for the target; none are shown yet.
    engine::GameObject* GetFingerObjByTransform(const engine::Transform* /*target*/) const { return nullptr; }
};
