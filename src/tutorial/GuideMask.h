#pragma once
// The tutorial's highlight: drives the darkened mask image's material so that a rectangular or
// circular hole lies over the step's target (a page's widget or a scene object), optionally shrinking
// onto it from the size of the screen, and hands the target to the touch filter on the same object.
// The hole's centre and sizes are in the interface root canvas's own coordinates. The shrinking runs
// as a per-frame stream only while it moves: a settled or hidden mask costs nothing per frame.

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"
#include "tutorial/GuideMaskType.h"
#include "tutorial/GuideObjType.h"

namespace engine {
class Canvas;
class Transform;
class UIMaterial;
}  // namespace engine
class GuidanceEventPenetrate;

class GuideMask final : public engine::Component {
  public:
    static constexpr std::string_view RectMaterialPath = "Shader/GuideMask/RectGuidanceMat";
    static constexpr std::string_view CircleMaterialPath = "Shader/GuideMask/CircleGuidanceMat";
    static constexpr float kShrinkTime = 0.08f;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "GuideMask"; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays the hole over `trans` in the shape of `type`; `maskAction` shrinks it onto the target from
    // the size of the canvas. A null target changes nothing.
    void UpdateTarget(engine::Transform* trans, GuideMaskType type, bool maskAction);
    // Closes the hole (sizes and radius, current and target, to 0).
    void ResetMask();
    // One frame of the shrinking, while it is on and there is a target (run by the shrinking stream).
    void StepShrink();

    engine::Ref<engine::Transform> m_target;
    GuideMaskType m_maskType = GuideMaskType::Rect;
    bool m_showMaskAction = false;
    float m_Radius = 0;

    // What the material holds, for the shrinking and for readers of the hole.
    float targetOffsetX() const { return _targetOffsetX; }
    float targetOffsetY() const { return _targetOffsetY; }
    float currentOffsetX() const { return _currentOffsetX; }
    float currentOffsetY() const { return _currentOffsetY; }
    float currentRadius() const { return _currentRadius; }
    const std::shared_ptr<engine::UIMaterial>& material() const { return _material; }

  private:
    void FindParts();
    void SetMaterial(GuideMaskType type);
    // The target's four corners in the world of the interface, and the touch filter's target.
    bool TakeCorners(engine::Transform& trans, GuideObjType objType);
    engine::Vector2 ToCanvas(const engine::Vector3& point) const;
    // The canvas's world corners, in canvas coordinates.
    std::array<engine::Vector2, 4> CanvasCorners() const;
    void WriteFloat(const char* property, float value);
    void StartShrinking();
    void StopShrinking();

    std::array<engine::Vector3, 4> _corners{};
    float _targetOffsetX = 0;
    float _targetOffsetY = 0;
    float _currentOffsetX = 0;
    float _currentOffsetY = 0;
    float _currentRadius = 0;
    float _shrinkTime = kShrinkTime;
    float _shrinkVelocityX = 0;
    float _shrinkVelocityY = 0;
    float _shrinkVelocity = 0;
    std::shared_ptr<engine::UIMaterial> _material;
    engine::Ref<GuidanceEventPenetrate> _eventPenetrate;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Subscription shrinking_;
};
