#pragma once
// A patient walking to the litter spot its litter roll gave it, throwing litter there and walking
// on along its route. The spot was reserved for it: leaving before any litter lies there gives
// the spot back, so that a patient called away (or recycled) on its way does not keep it forever.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"

class PatientAI;

class Patient_TrashState : public StateBase {
  public:
    explicit Patient_TrashState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeMovingWash();
    virtual void TrashFinish();
    virtual void ExitTrash();
    void SetDebugInfo();

    FSMState& RootTrashState() const { return *rootTrashState; }

  protected:
    PatientAI* RoleAi;
    std::unique_ptr<FSMState> rootTrashState;
};

class Patient_DropTrashState : public StateBase {
  public:
    Patient_DropTrashState(PatientAI& ai, std::function<void()> dropTrashFinish);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PatientAI* roleAi;
    std::function<void()> DropTrashFinish;
};

class Patient_MovingTrashState : public StateBase {
  public:
    Patient_MovingTrashState(PatientAI& ai, std::function<void()> giveUp);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    PatientAI* roleAi;
    std::function<void()> giveUp;
};

// The nested machine's resting state.
class Patient_ExitTrashState : public StateBase {
  public:
    explicit Patient_ExitTrashState(PatientAI& ai) : roleAi(&ai) {}

  protected:
    PatientAI* roleAi;
};
