#pragma once
// A ghost: it rises where somebody died, floats in straight lines between the points of its area,
// laughs, frightens the staff and patients it brushes past, is stunned by the player's hammer and
// is hunted by handymen with a vacuum. It grows out of nothing at every rising (a pooled object).

#include <cstdint>
#include <memory>

#include "characters/RoleBase.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"

class GhostAI;
class GhostAnimator;
class GhostData;
class GhostNavMeshAgent;

class Ghost : public RoleBase {
  public:
    static constexpr float RiseScale = 9;
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float BlinkHalfSeconds = 0.1f;
    static constexpr const char* BodyName = "guihun";
    static constexpr const char* ClickObjName = "clickObj";
    static inline const engine::Color DefaultOriginColor{0.83f, 0.83f, 0.83f, 1};
    static inline const engine::Vector3 DizzyOffset{0, 0.238f, 0};

    using RoleBase::Init;
    void Init(int32_t id, int32_t configID, int32_t regionID);
    void Init(int32_t id, int32_t configID) override;
    void RegisterComponent() override;
    void Recycle() override;

    // Blinks for Ghost_inv_time seconds; nothing while already blinking.
    void SetFlashing();
    void ResetFlash();
    bool IsFlashing() const { return isFlashing; }
    void ShowDizzyEffect();
    void HideDizzyEffect();

    ::GhostData* GhostData() const;
    ::GhostNavMeshAgent* GhostNavMeshAgent() const;
    GhostAI* GhostAi() const;
    ::GhostAnimator* GhostAnimator() const;
    int32_t RegionID() const;
    engine::GameObject* DizzyEffect() const { return dizzyEffect.Get(); }
    engine::Transform* GhostTrans() const { return ghostTrans.Get(); }
    const std::shared_ptr<engine::Material>& GhostMaterial() const { return ghostMaterial; }
    engine::Transform* ClickObj() const { return clickObj.Get(); }
    const engine::Color& OriginColor() const { return originColor; }

  private:
    void MakeClickObj();
    void BodyColor(const engine::Color& color) const;

    engine::Ref<::GhostData> ghostData;
    engine::Ref<::GhostNavMeshAgent> ghostNavMeshAgent;
    engine::Ref<GhostAI> ghostAi;
    engine::Ref<::GhostAnimator> ghostAnimator;
    ObjRef dizzyEffect;
    engine::Ref<engine::Transform> ghostTrans;
    std::shared_ptr<engine::Material> ghostMaterial;
    engine::Subscription iDisposable;
    engine::Tween blink;
    bool isFlashing = false;
    engine::Color originColor = DefaultOriginColor;
    bool originKnown = false;
    engine::Ref<engine::Transform> clickObj;
};
