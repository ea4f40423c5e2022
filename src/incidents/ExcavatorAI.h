#pragma once
// An excavator's brain: it digs at its point, then drives to another point of its group.

#include "characters/RoleAI.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class Excavator;
class StateDebug;

class ExcavatorAI : public RoleAI {
  public:
    void Init(RoleBase* role) override;
    void StartAI() override;
    virtual void StateInit();

    void StartExcavatorAI();
    void ChangeRecycle();

    ::Excavator* Excavator() const { return excavator.Get(); }

  private:
    engine::Ref<::Excavator> excavator;
    engine::Ref<StateDebug> AIStateDebug;
    engine::Subscription startTimer;
};
