#pragma once
// The litter trick: the spy reserves a free litter spot, runs there and throws litter on it. A run
// that does not get there gives the spot back.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class SpyAI;

class Spy_TrashState : public StateBase {
  public:
    Spy_TrashState(SpyAI& ai, std::function<void()> trashFinish);

    void Enter() override;
    void Exit() override;
    virtual void ChangeMovingTrash();
    void TrashFinish();
    void SetDebugInfo();

    FSMState& RootTrashState() const { return *rootTrashState; }

  protected:
    void ToExit();

    SpyAI* RoleAi;
    std::unique_ptr<FSMState> rootTrashState;
    std::function<void()> m_trashFinish;
};

class Spy_MovingTrashState : public StateBase {
  public:
    Spy_MovingTrashState(SpyAI& ai, std::function<void()> giveUp);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    SpyAI* roleAi;
    std::function<void()> giveUp;
};

class Spy_DropTrashState : public StateBase {
  public:
    Spy_DropTrashState(SpyAI& ai, std::function<void()> dropTrashFinish);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    SpyAI* roleAi;
    std::function<void()> DropTrashFinish;
};

// The trash machine's resting state.
class Spy_ExitTrashState : public StateBase {
  public:
    explicit Spy_ExitTrashState(SpyAI& ai) : roleAi(&ai) {}

  protected:
    SpyAI* roleAi;
};
