#pragma once
// The lock marker of a hospital area in the scene: its box is the area's ground and takes taps.
// While the area is offered it shows the closed or the can-pay effect, following the player's money
// and the open departments; its caption (the child "Text") reads "h_tip29" in the player's language.

#include <cstdint>

#include "core/QEventSystem.h"
#include "data/RegionConfig.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "hospital/LockBase.h"
#include "hospital/LockStateType.h"

class RegionLock : public LockBase {
  public:
    static constexpr const char* kCaptionKey = "h_tip29";

    void Awake() override;

    int32_t RegionID() const { return regionID; }
    float BoxMagnitude() const;
    // On the ground plane: the height of the point is not looked at.
    bool IsInRegion(const engine::Vector3& pos) const;

    void IsShowLockState(bool isShow);
    // CanUnLock when the open departments, the gold and the diamonds reach the area's price,
    // else Lock.
    void UpdateUnLockState();
    void UpdateUnLockState(int32_t key, const QEventSystem::Args& param);
    void SetState(LockStateType stateType);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);
    Config::RegionConfig::CellPtr getRegionCell() const;

    EffectName UnLockObjName() const override { return EffectName::Fx_UnLock_2; }
    EffectName CanUnLockName() const override { return EffectName::Fx_UnLock_3; }
    float GetUnLockScale() const override;

    int32_t regionID = 0;
    bool ShowUnLock = true;
    engine::Ref<engine::BoxCollider> boxCollider;
    LockStateType lockStateType = LockStateType::NULL_;
    mutable Config::RegionConfig::CellPtr regionCell;  // fetched on first use
    engine::Ref<engine::TextMesh> textMesh;

  private:
    void WriteCaption();
    void ShowCaption(bool show);
    // Turns a marker effect by the row's angle about the vertical axis.
    void TurnEffect(engine::GameObject* effect);
};
