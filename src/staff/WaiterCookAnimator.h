#pragma once
// The animator of cooks and waiters: cooking takes the pan in hand, and with a dish in hand the
// walk becomes carrying it and putting something down becomes setting the dish on the table.

#include "characters/RoleAnimator.h"
#include "engine/base/Ref.h"

class Cook;
class Nurse;
class Waiter;

class WaiterCookAnimator : public RoleAnimator {
  public:
    void Init(RoleBase* role) override;
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

  private:
    engine::Ref<Nurse> nurse;
    engine::Ref<Cook> cook;
    engine::Ref<Waiter> waiter;
};
