#pragma once
// A character washing its hands: it reserves a free basin of its sex, walks there, washes and
// thinks again. Leaving the state at any point frees the basin. Washing raises nothing.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class RoleAI;

class Role_WashState : public StateBase {
  public:
    static constexpr int32_t WashEmoji = 11;

    explicit Role_WashState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeMovingWash();
    virtual void ExitWash();
    virtual void WashFinish();
    virtual void ChangeThink();
    // The hospital area that holds the toilet room is open.
    bool IsCanWash() const;
    // A patient's desk queue calls it.
    void CallQueueIndex();
    void SetDebugInfo();

    FSMState& RootWashState() const { return *rootWashState; }

  protected:
    RoleAI* RoleAi;
    std::unique_ptr<FSMState> rootWashState;
};

class Role_MovingWashState : public StateBase {
  public:
    Role_MovingWashState(RoleAI& ai, std::function<void()> giveUp);

    void Enter() override;
    virtual void MoveFinish(bool finish);
    void StartMove();

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    std::function<void()> giveUp;
};

class Role_WashingState : public StateBase {
  public:
    Role_WashingState(RoleAI& ai, std::function<void()> chatingFinish);

    void Enter() override;
    void PlayWashAni();
    void PlayWashFinish();

  protected:
    RoleStateTool tool;
    RoleAI* patientAi;
    std::function<void()> ChatingFinish;
};

class Role_ExitWashState : public StateBase {
  public:
    explicit Role_ExitWashState(RoleAI& ai) : roleAi(&ai) {}

  protected:
    RoleAI* roleAi;
};
