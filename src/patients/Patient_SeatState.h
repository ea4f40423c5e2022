#pragma once
// A patient passing the time on a public seat while its next desk's line is long: it takes a free
// seat, walks there, sits 5 s and thinks again, unless the desk's line calls it back first.
// Leaving the state at any point gives the seat back.

#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleAI;

class Patient_SeatState : public StateBase {
  public:
    explicit Patient_SeatState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeMovingState();
    virtual void ExitSeat();
    virtual void SeatFinish();
    // The line of the patient's next desk called it.
    void CallQueueIndex();
    void SetDebugInfo();

    FSMState& RootSeatState() const { return *rootWashState; }

  protected:
    RoleAI* RoleAi;
    PatientAI* patientAi;
    std::unique_ptr<FSMState> rootWashState;
};

class Patient_Seat_MovingState : public StateBase {
  public:
    Patient_Seat_MovingState(RoleAI& ai, std::function<void()> giveUp);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);

  protected:
    RoleStateTool tool;
    RoleAI* roleAi;
    std::function<void()> giveUp;
};

class Patient_Seat_SeatingState : public StateBase {
  public:
    static constexpr double SitSeconds = 5;

    Patient_Seat_SeatingState(RoleAI& ai, std::function<void()> seatingFinish);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    RoleAI* roleAi;
    std::function<void()> SeatingFinish;
    engine::Subscription iDisposable;
};

// The nested machine's resting state.
class Patient_Seat_ExitState : public StateBase {
  public:
    explicit Patient_Seat_ExitState(RoleAI& ai) : roleAi(&ai) {}

  protected:
    RoleAI* roleAi;
};
