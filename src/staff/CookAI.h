#pragma once
// The cook's brain: at the stove while any guest holds a seat, cooking the first waiting order;
// otherwise the staff breaks.

#include "staff/NurseAI.h"

class Cook;

class CookAI : public NurseAI {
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

    RoleEventBehaviour* GetSetFootEventBehaviour() const;
    // The guest left: a cook still cooking drops the dish and thinks again.
    void GiveUpFood();
    Cook* GetCook() const { return cook.Get(); }

  private:
    engine::Ref<Cook> cook;
};
