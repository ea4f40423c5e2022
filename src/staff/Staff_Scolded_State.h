#pragma once
// A member of staff reporting to the dean: walk to a scolding spot, apologise for a while as the
// dean curses, then think again. It costs and gives nothing.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class NurseAI;

class Staff_Scolded_State : public StateBase {
  public:
    static constexpr float ScoldedTime = 10;

    explicit Staff_Scolded_State(NurseAI& ai);

    void Enter() override;
    void Exit() override;
    void StartMoveScolded();
    void ScoldedMoveFinish(bool finish);
    void StartScolded();
    void PlayAni();

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
    engine::Subscription iDisposable;
};
