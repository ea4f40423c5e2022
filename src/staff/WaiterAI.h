#pragma once
// The waiter's brain: at its post while any guest holds a seat, carrying the first shelved dish
// to its guest; otherwise the staff breaks.

#include "staff/NurseAI.h"

class Waiter;

class WaiterAI : public NurseAI {
  public:
    void Init(RoleBase* role) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    void StateInit() override;
    void StartNurseAI() override;
    void CallWork() override;
    bool IsWorking() const override;
    bool IsHavePatient() const override;
    RoleEventBehaviour* GetWorkEventBehaviour() const override;
    void ChangeWorking() override;

    // The guest left: a waiter still serving drops the dish and thinks again.
    void GiveUpFood();
    Waiter* GetWaiter() const { return waiter.Get(); }

  private:
    engine::Ref<Waiter> waiter;
};
