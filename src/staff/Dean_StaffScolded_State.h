#pragma once
// The dean scolds: he sits at his desk (walking there first) and checks each second whether the
// scolding still runs; when the scolded member of staff arrives and apologises he shows his anger.

#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class DeanAI;

class Dean_StaffScolded_State : public StateBase {
  public:
    explicit Dean_StaffScolded_State(DeanAI& ai);

    void Enter() override;
    void Exit() override;
    void OnDeanCanCurseStaff(int32_t key, const RoleStateTool::Args& param);

  protected:
    RoleStateTool tool;
    DeanAI* deanAi;
    engine::Subscription iDisposable;
};
