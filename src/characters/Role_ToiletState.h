#pragma once
// A character using the toilet room: it reserves a free toilet of its sex, walks there, uses it
// (a cubicle for 8 s, a urinal for one clip) and thinks again. A finished visit raises
// GameEvent::FinishToilet and adds the toilet room's cleanliness bonus; leaving the state at any
// point frees the toilet.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class RoleAI;

class Role_ToiletState : public StateBase {
  public:
    static constexpr int32_t ToiletEmoji = 11;

    explicit Role_ToiletState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeMovingToilet();
    virtual void ExitToilet();
    virtual void ToiletFinish();
    virtual void ChangeThink();
    // The hospital area that holds the toilet room is open.
    bool IsCanToilet() const;
    // A patient's desk queue calls it.
    void CallQueueIndex();
    void SetDebugInfo();

    FSMState& RootToiletState() const { return *rootToiletState; }

  protected:
    RoleAI* RoleAi;
    std::unique_ptr<FSMState> rootToiletState;
};

class Role_MovingToiletState : public StateBase {
  public:
    Role_MovingToiletState(RoleAI& ai, std::function<void()> giveUp);

    void Enter() override;
    virtual void MoveFinish(bool finish);
    void StartMove();

  protected:
    RoleStateTool tool;
    RoleAI* RoleAi;
    std::function<void()> giveUp;
};

class Role_ToiletingState : public StateBase {
  public:
    static constexpr double CubicleSeconds = 8;

    Role_ToiletingState(RoleAI& ai, std::function<void()> toiletingFinish);

    void Enter() override;
    void Exit() override;
    void PlayToiletAni();
    void PlayToiletFinish();

  protected:
    RoleStateTool tool;
    RoleAI* roleAi;
    std::function<void()> ToiletingFinish;
    engine::Subscription iDisposable;
};

class Role_ExitToiletState : public StateBase {
  public:
    explicit Role_ExitToiletState(RoleAI& ai) : roleAi(&ai) {}

  protected:
    RoleAI* roleAi;
};
