#pragma once
// The selection marker of the furniture level-up page: a small scene object that floats 2 units
// above the selected furniture's highlight or follows the selected staff member. It only runs a
// per-frame step while it has a member to follow.

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Subscription.h"

class FurnitureItemLevelUPTipMgr : public Strake::Common::Singleton<FurnitureItemLevelUPTipMgr> {
  public:
    static constexpr const char* kTipPath = "Prefab/Prop/XuanZhong";
    static constexpr float kHeightAbove = 2.0f;

    void Init() override;
    ~FurnitureItemLevelUPTipMgr() override;

    // The marker, made on first use; none when its template does not load.
    engine::GameObject* TipObj();
    void SetFurnitureItemPos(const engine::Vector3& pos);
    void SetFollowTarget(engine::Transform* tra);
    void Hide();
    void SetPos(const engine::Vector3& pos);

    engine::Ref<engine::GameObject> tipParent;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::Transform> followTarget;

  private:
    void Follow();
    engine::Subscription follow_;
};
