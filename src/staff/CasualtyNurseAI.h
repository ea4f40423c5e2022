#pragma once
// The emergency nurse's brain: the contract's, with her own working state (waiting at her post
// for a patient on an emergency bed) and her treatment in place of the plain working state.

#include "engine/base/Ref.h"
#include "staff/NurseAI.h"

class CasualtyNurse;

class CasualtyNurseAI : public NurseAI {
  public:
    void Init(RoleBase* role) override;
    void StateInit() override;
    void CallWork() override;
    bool IsWorking() const override;
    void ChangeWorking() override;

    CasualtyNurse* GetCasualtyNurse() const { return casualtyNurse.Get(); }

  private:
    engine::Ref<CasualtyNurse> casualtyNurse;
};
