#pragma once
// Fighting: a waiting patient signs up with the fight manager, strolls until a second patient
// signs up, walks up to its opponent and takes part in the fight the manager stages. The
// composite state runs a nested machine of five sub-states.

#include <cstdint>
#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleAI;
class RoleBase;
class RoleEventBehaviour;

class Role_FightState : public StateBase {
  public:
    explicit Role_FightState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ExitFight();
    void EnterFight();
    void ChangeThink();
    void OnStartFight(int32_t key, const RoleStateTool::Args& param);
    void ChangeMoving();
    void FightFinish();
    // This state is the current state of the character's root machine.
    bool IsFightState() const { return tool.IsCurrent(); }
    void SetDebugInfo();
    FSMState& RootFightState() const { return *rootFightState; }

  protected:
    RoleStateTool tool;
    engine::Ref<RoleAI> roleAi;
    std::unique_ptr<FSMState> rootFightState;
};

// The base of the fight sub-states.
class Role_FightSubState : public StateBase {
  public:
    using Predicate = std::function<bool()>;
    Role_FightSubState(RoleAI& ai, Predicate isFightState)
        : tool(*this, ai), IsFightState(std::move(isFightState)) {}

  protected:
    RoleBase* Self() const { return tool.Role(); }
    RoleBase* Opponent() const;
    bool IsCanFight() const;
    // Paired, but the fight was called off before it was staged (the opponent left or went back
    // to its pool): the patient stops fighting and thinks again.
    void CallOff();

    RoleStateTool tool;
    Predicate IsFightState;
};

class Role_FindRoleFightState : public Role_FightSubState {
  public:
    using Role_FightSubState::Role_FightSubState;
    void Enter() override;
};

class Role_FightStrollState : public Role_FightSubState {
  public:
    using Role_FightSubState::Role_FightSubState;
    void Enter() override;
    void Exit() override;
    void StartStroll();
    void MoveFinish(bool finish);

  protected:
    engine::Ref<RoleEventBehaviour> fightStrollEventBehaviour;
};

class Role_MovingFightState : public Role_FightSubState {
  public:
    // Long enough to cross the whole hospital twice at a patient's pace: an opponent not reached
    // by then cannot be reached, and the pair gives up, or the fight would stay on record and no
    // other fight could start.
    static constexpr double MaxApproachSeconds = 60;
    static constexpr double ReAimPeriod = 0.4;

    using Role_FightSubState::Role_FightSubState;
    void Enter() override;
    void Exit() override;
    void EnterMovingFight();
    void MoveFinish(bool finish);
    // Ground-plane distance to the opponent; -1 without one.
    float GetChatDistance() const;

  protected:
    void Cancel();

    engine::Subscription iDisposableFind;
    engine::Subscription iDisposableFindFinish;
    int32_t reAims = 0;
};

class Role_FightingState : public Role_FightSubState {
  public:
    Role_FightingState(RoleAI& ai, Predicate isFightState);
    void Enter() override;
    void Exit() override;
    void EnterFighting();
    void OnFightFinish(int32_t key, const RoleStateTool::Args& param);
    void OnFightResult(int32_t key, const RoleStateTool::Args& param);

  protected:
    PatientAI* patientAi = nullptr;
};

class Role_FightExitState : public StateBase {
  public:
    Role_FightExitState(RoleAI& ai, std::function<void()> finish)
        : roleAi(&ai), fightFinish(std::move(finish)) {}
    void Enter() override;

  protected:
    engine::Ref<RoleAI> roleAi;
    std::function<void()> fightFinish;
};
