#pragma once
// A character eating at the restaurant: it takes a free table seat, sits and waits while its dish
// is cooked and brought, eats for a few seconds, pays and thinks again. Leaving the state at any
// point gives the seat and the guest record back (a dish not yet served is given up).

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "core/QEventSystem.h"
#include "engine/time/Subscription.h"

class RoleAI;

class Role_EatState : public StateBase {
  public:
    explicit Role_EatState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void EatFinsh();
    // A patient's desk queue calls it.
    void CallQueueIndex();
    void SetDebugInfo();

    FSMState& RootEatState() const { return *rootEatState; }

  protected:
    RoleAI* roleAi;
    std::unique_ptr<FSMState> rootEatState;
};

class Role_Eat_FindState : public StateBase {
  public:
    explicit Role_Eat_FindState(RoleAI& ai);
    void Enter() override;

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
};

class Role_Eat_MoveState : public StateBase {
  public:
    explicit Role_Eat_MoveState(RoleAI& ai);
    void Enter() override;

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
};

// Sits and waits until the restaurant says this guest's dish is on the table.
class Role_Eat_WaitCookState : public StateBase {
  public:
    explicit Role_Eat_WaitCookState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    void OnRoleStartEatFood(const QEventSystem::Args& param);

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
};

class Role_Eat_EatingState : public StateBase {
  public:
    static constexpr double SoundPeriod = 0.8;

    explicit Role_Eat_EatingState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    // The eating sound plays while the guest is on screen.
    void TryPlayEatAound();
    void EatFinsh();

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    engine::Subscription iDisposable;
    engine::Subscription iDisposableSound;
};

class Role_Eat_ExitState : public StateBase {
  public:
    Role_Eat_ExitState(RoleAI& ai, std::function<void()> callBack);
    void Enter() override;

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    std::function<void()> CallBack;
};
