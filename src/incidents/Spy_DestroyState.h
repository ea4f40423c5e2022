#pragma once
// The break-in trick: the spy picks a clinic with every device working, runs to the repair spot
// of its first device and smashes it with a hammer.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "hospital/DepartmentType.h"

class SpyAI;

class Spy_DestroyState : public StateBase {
  public:
    static constexpr int32_t kTargetDevice = 1;

    Spy_DestroyState(SpyAI& ai, std::function<void()> destoryFinish);

    void Enter() override;
    void Exit() override;
    void DestoryFinish();
    void SetDebugInfo();

    FSMState& RootDestoryState() const { return *rootDestoryState; }

  protected:
    void ToExit();

    SpyAI* RoleAi;
    std::unique_ptr<FSMState> rootDestoryState;
    std::function<void()> m_destoryFinish;
};

// Both steps ignore a target of Unkown (0) or -1.
bool IsSpyTargetDepartment(DepartmentType type);

class Spy_MovingDestoryState : public StateBase {
  public:
    Spy_MovingDestoryState(SpyAI& ai, std::function<void()> giveUp);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);
    void SetTargetDepartment(DepartmentType type);

  protected:
    RoleStateTool tool;
    SpyAI* roleAi;
    std::function<void()> giveUp;
    DepartmentType m_targetDepart = DepartmentType::Unkown;
};

class Spy_DestoryMachineState : public StateBase {
  public:
    Spy_DestoryMachineState(SpyAI& ai, std::function<void()> destoryMachineFinish);

    void Enter() override;
    void Exit() override;
    void SetTargetDepartment(DepartmentType type);

  protected:
    RoleStateTool tool;
    SpyAI* roleAi;
    std::function<void()> DestoryMachineFinish;
    DepartmentType m_targetDepart = DepartmentType::Unkown;
};

// The destroy machine's resting state.
class Spy_ExitDestoryState : public StateBase {
  public:
    explicit Spy_ExitDestoryState(SpyAI& ai) : roleAi(&ai) {}

  protected:
    SpyAI* roleAi;
};
