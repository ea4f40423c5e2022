#pragma once
// A handyman's repair round: choose a broken device with room for him, fetch the wrench, walk to
// his repair point (by his place in the device's list), repair until the department manager
// reports the device repaired, then the next device or the wrench back to the tool point.

#include <cstdint>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class Cleaner;
class CleanerAI;
class CleanerData;
class RoleEventBehaviour;

class Cleaner_FixState : public StateBase {
  public:
    static constexpr int32_t kCleanersPerDevice = 3;

    explicit Cleaner_FixState(CleanerAI& ai);

    void Enter() override;
    void Exit() override;
    // Picks the first device with room for him and lists him there (and on no other device).
    void SelectErrorDepartment();
    void StartFix();
    void GotoFix();
    void FixFinish();

    FSMState& RootFixState() const { return *rootFixState; }

  private:
    void OnDepartmentDeviceFix(const RoleStateTool::Args& args);
    void OnDepartmentDeviceError(const RoleStateTool::Args& args);

    RoleStateTool tool;
    std::unique_ptr<FSMState> rootFixState;
    CleanerAI* cleanerAi;
};

// Walks to the tool point; what happens there is the derived state's.
class Cleaner_GetThingsState : public StateBase {
  public:
    explicit Cleaner_GetThingsState(CleanerAI& ai);
    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool arrived);

  protected:
    // A walk for the wrench that ended short: the repair is given up.
    void GiveUpFix();

    RoleStateTool tool;
    CleanerAI* cleanerAi;
};

class Cleaner_BackThingsState : public Cleaner_GetThingsState {
  public:
    using Cleaner_GetThingsState::Cleaner_GetThingsState;
};

class Cleaner_GetToolState : public Cleaner_GetThingsState {
  public:
    using Cleaner_GetThingsState::Cleaner_GetThingsState;
    void MoveFinish(bool arrived) override;
};

class Cleaner_BackToolState : public Cleaner_BackThingsState {
  public:
    using Cleaner_BackThingsState::Cleaner_BackThingsState;
    void MoveFinish(bool arrived) override;
};

class Cleaner_FindErrorDepartmentState : public StateBase {
  public:
    explicit Cleaner_FindErrorDepartmentState(CleanerAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    CleanerAI* cleanerAi;
};

class Cleaner_FixingState : public StateBase {
  public:
    explicit Cleaner_FixingState(CleanerAI& ai);
    void Enter() override;
    void Exit() override;

  private:
    RoleStateTool tool;
    CleanerAI* cleanerAi;
};

class Cleaner_FixExitState : public StateBase {
  public:
    explicit Cleaner_FixExitState(std::function<void()> finish) : fixFinish(std::move(finish)) {}
    void Enter() override;

  private:
    std::function<void()> fixFinish;
};
