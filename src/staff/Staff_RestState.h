#pragma once
// A member of staff resting in the lounge: walk to a free rest point, sleep, play or sit at the
// computer, and leave refreshed (new stamina, the hospital's happiness, maybe a coin).

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "patients/Patient_InHospitalState.h"

class NurseAI;
class RoleEventBehaviour;

class Staff_RestState : public StateBase {
  public:
    explicit Staff_RestState(NurseAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeThink();
    // The end of a rest: back to thinking, new stamina, back at work.
    void RestFinish();

    FSMState& RootRestState() const { return *rootRestState; }

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
    std::unique_ptr<FSMState> rootRestState;
    // A point was taken and the end of this rest has not run yet.
    bool resting = false;
    engine::Ref<RoleEventBehaviour> heldPoint;
};

class Staff_Rest_Move_State : public StateBase {
  public:
    explicit Staff_Rest_Move_State(NurseAI& ai);
    void Enter() override;
    void Exit() override;
    void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
};

class Staff_Rest_Play_State : public StateBase {
  public:
    explicit Staff_Rest_Play_State(NurseAI& ai);
    void Enter() override;
    void Exit() override;
    void PlayAni();

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
    engine::Subscription iDisposable;
};

class Staff_Rest_Computer_State : public StateBase {
  public:
    static constexpr float ComputerTime = 10;

    explicit Staff_Rest_Computer_State(NurseAI& ai);
    void Enter() override;
    void Exit() override;
    void PlayAni();

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
    engine::Subscription iDisposable;
};

// Lies on the rest point's bed with the ward's poses.
class Staff_Rest_Sleep_State : public Patient_InHospital_SleepState {
  public:
    static constexpr float RestSleepTime = 10;

    explicit Staff_Rest_Sleep_State(NurseAI& ai);
    void StartSleep() override;
    void Exit() override;
    void Sleeping();
    void SleepFinish();

  protected:
    NurseAI* nurseAi;
    engine::Subscription restTimer;
};

class Staff_Rest_Exit_State : public StateBase {
  public:
    Staff_Rest_Exit_State(NurseAI& ai, std::function<void()> finishCallBack);
    void Enter() override;
    // The coin a finished rest drops for a draw of 0 to 100, with the lounge's bonus; 0 for none.
    static int32_t RestCoin(int32_t draw);

  protected:
    NurseAI* nurseAi;
    std::function<void()> FinishCallBack;
};
