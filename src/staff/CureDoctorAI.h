#pragma once
// A cure doctor's brain: the doctor's, bound to one treatment device's seat, with the cure state
// counted as work.

#include "engine/base/Ref.h"
#include "staff/DoctorAI.h"

class CureDoctor;

class CureDoctorAI : public DoctorAI {
  public:
    void Init(RoleBase* role) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    void StateInit() override;
    void CallWork() override;
    bool IsWorking() const override;
    RoleEventBehaviour* GetWorkEventBehaviour() const override;
    void ChangeWorking() override;

    CureDoctor* GetDoctor() const;
    // The device's treatment starts: joins it when seated at work, else misses it.
    void StartCure();

  private:
    engine::Ref<::CureDoctor> cureDoctor;
};
