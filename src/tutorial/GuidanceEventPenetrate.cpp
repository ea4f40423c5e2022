/*
 * Decides, point by point, whether the tutorial mask stops a touch or lets it through. Interface
 * targets are tested by their rectangle; scene targets by a physics ray, with the pointing finger
 * as a second way in. The answer depends on the current step's object type as well as on m_target,
 * so both must describe the same step.
 */
#include "tutorial/GuidanceEventPenetrate.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"

namespace {
constexpr float kRayLength = 100;
}

void GuidanceEventPenetrate::RegisterComponentType() {
    engine::ComponentTypes::Register<GuidanceEventPenetrate>("GuidanceEventPenetrate");
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) {
    engine::Transform* target = m_target.Get();
    const GuideMgr& guide = GuideMgr::GetInstance();
    // False means the touch passes: without a target or a running guide the mask must not block
    // the game.
    if (!target || !guide.IsGuide()) return false;
    const GuideStepData* step = guide.GetCurrentGuideStepData();
    const GuideObjType type = step ? step->objType : GuideObjType::None;
    if (GuideMgr::IsSceneObj(type)) {
        bool hit = HitsSceneTarget(sp, type);
        // The finger's picture lies over the scene target, so a touch that landed on the interface
        // still counts when it is inside that picture.
        if (!hit && UIManager::GetInstance().IsTouchedUI()) hit = InsideFinger(sp);
        return !hit;
    }
    engine::RectTransform* rect = target->gameObject().rectTransform();
    // A target without a rectangle cannot be tested, so the mask stops the touch.
    if (!rect) return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, sp, eventCamera);
}

bool GuidanceEventPenetrate::HitsSceneTarget(engine::Vector2 sp, GuideObjType type) const {
    const int32_t layers = GuideMgr::GetLayerMask(type);
    const engine::Camera* camera = engine::Camera::main();
    // A layer mask of -1 is treated as no layers: no ray is cast and the target counts as missed.
    if (layers == -1 || !camera) return false;
    // The touch's own point: the pointer the filter is asked about.
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(sp), kRayLength, layers);
    // The collider hit must sit on the target's own transform; one on a child or parent does not
    // count.
    return hit && hit->transform() == m_target.Get();
}

bool GuidanceEventPenetrate::InsideFinger(engine::Vector2 sp) const {
    const engine::GameObject* finger = GuideFingerMgr::GetInstance().GetFingerObjByTransform(m_target.Get());
    if (!finger || !finger->rectTransform()) return false;
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*finger->rectTransform(), sp,
                                                                      UIManager::GetInstance().GetCamera());
}
