#pragma once
// A piece of litter lying on a litter spot. A tap on it, a tap on its clean button or a sweeper
// that has swept it cleans it: it goes back to its pool, frees its spot and pays the reward.
// Pieces are pooled: each drop clears the sweeper of the last one.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class RoleBase;

class TrashItem : public engine::Component {
  public:
    // The clean effect stays this long.
    static constexpr double kCleanEffectSeconds = 2.0;

    // Sets up the tap area the first time the piece becomes active.
    void OnEnable() override;
    // Nothing for a piece no longer lying about (already cleaned this frame).
    virtual void Click();

    bool IsHaveCleaner() const { return Cleaner() != nullptr; }
    // The sweeper who has taken this piece; none frees it for any sweeper.
    void SetCleaner(RoleBase* role);
    // None once the sweeper is gone or back in its pool.
    RoleBase* Cleaner() const;

    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 size{1.5f, 0, 1.5f};

  private:
    engine::Ref<RoleBase> cleaner;
    engine::ObjectLife cleanerLife;
};
