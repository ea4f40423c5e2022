#pragma once
// The tutorial mask's touch filter: the mask swallows every touch but those over the step's target,
// so only the target can be tapped. While no guide runs it swallows nothing.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "tutorial/GuideObjType.h"

namespace engine {
class Transform;
}

class GuidanceEventPenetrate final : public engine::Component, public engine::ICanvasRaycastFilter {
  public:
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "GuidanceEventPenetrate"; }

    // True: the mask is hit at the point and the touch stops there; false: it passes.
    bool IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) override;

    // The object over which touches pass; set by the mask.
    engine::Ref<engine::Transform> m_target;

  private:
    bool HitsSceneTarget(engine::Vector2 sp, GuideObjType type) const;
    bool InsideFinger(engine::Vector2 sp) const;
};
