#pragma once
// A character buying a can at a vending machine: it queues at the machine with the shortest
// line, buys (the machine earns a coin), drinks near the public seats, throws the can into a
// litter bin and thinks again. A finished visit raises GameEvent::FinishDrinkCoKe; leaving the
// state at any point gives up the place in line and the can.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "patients/Patient_WaitState.h"

class RoleAI;
class RoleEventBehaviour;

class Role_CokeState : public StateBase {
  public:
    static constexpr int32_t CokeEmoji = 23;

    explicit Role_CokeState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void StartCoke();
    virtual void CokeFinish();
    // The machine's line re-announced places.
    virtual void CallBuyCokeQueueIndex(int32_t index);
    virtual void ExitCoke();
    // A patient's desk queue calls it.
    void CallQueueIndex();
    void SetDebugInfo();

    FSMState& RootCokeState() const { return *rootCokeState; }
    RoleAI& Ai() const { return *roleAi; }

  protected:
    RoleAI* roleAi;
    std::unique_ptr<FSMState> rootCokeState;
};

// Joins the machine's line and walks to its place in it; buys when first.
class Role_Coke_BuyState : public StateBase {
  public:
    Role_Coke_BuyState(RoleAI& ai, Role_CokeState& coke);

    void Enter() override;
    void Exit() override;
    virtual void ChangeCokeWait();
    virtual void ChangeCokeDrink();
    void GotoBuy();
    // The line moved up: walk to the new place.
    void UpdatePos();
    void MoveFinish(bool finish);
    void BuyCokeFinish();

  protected:
    RoleStateTool tool;
    RoleAI* roleAi;
    Role_CokeState* coke;
};

// Waits in the machine's line, impatient every 4 s, until called or found first.
class Role_Coke_WaitState : public Patient_WaitState {
  public:
    explicit Role_Coke_WaitState(RoleAI& ai);

    void StartWait() override;
    void SetWaitAni() override;
    void PlayImpatient(float time) override;
    void PlayImpatientFinish() override;
    void CallBuyCokeQueueIndex(int32_t /*index*/) {}
};

// Walks off toward a public seat and drinks.
class Role_Coke_DrinkState : public StateBase {
  public:
    Role_Coke_DrinkState(RoleAI& ai, Role_CokeState& coke);

    void Enter() override;
    void Exit() override;
    virtual void DrinkCokeFinish();
    void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    Role_CokeState* coke;
    engine::Ref<RoleEventBehaviour> drinkBehaviour;
};

// Throws the empty can into a litter bin, which ends the visit.
class Role_Coke_ThrowState : public StateBase {
  public:
    Role_Coke_ThrowState(RoleAI& ai, Role_CokeState& coke, std::function<void()> throwCokeFinish);

    void Enter() override;
    void Exit() override;
    virtual void ThrowFinish();
    void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    Role_CokeState* coke;
    engine::Ref<RoleEventBehaviour> throwBehaviour;
    std::function<void()> ThrowCokeFinish;
};

class Role_Coke_ExitState : public StateBase {
  public:
    explicit Role_Coke_ExitState(RoleAI& ai) : RoleAi(&ai) {}

  protected:
    RoleAI* RoleAi;
};
