/*
 * Seats a patient through a nested machine of three steps: walk, sit and rest. The seat itself is
 * kept in the patient's role data, where the outer state stores it and the walking step reads it.
 * A finished sit and a broken-off walk both end in SeatFinish, which brings the nested machine to
 * rest and lets the patient think again. Leaving the outer state returns the seat.
 */
#include "patients/Patient_SeatState.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"

namespace {

RoleData* SeatUserData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

}  // namespace

// ---- Patient_SeatState -------------------------------------------------------------------------

Patient_SeatState::Patient_SeatState(PatientAI& ai)
    : RoleAi(&ai), patientAi(&ai), rootWashState(std::make_unique<FSMState>()) {
    rootWashState->UniRxAddObj(&ai.gameObject());
    rootWashState->AddState(std::make_unique<Patient_Seat_MovingState>(ai, [this] { SeatFinish(); }));
    rootWashState->AddState(std::make_unique<Patient_Seat_SeatingState>(ai, [this] { SeatFinish(); }));
    rootWashState->AddState(std::make_unique<Patient_Seat_ExitState>(ai));
}

void Patient_SeatState::Enter() {
    StateBase::Enter();
    RoleData* data = SeatUserData(RoleAi->GetRole());
    if (!data) return;
    // Still holding a seat: it sits on until a line call or another state takes it away.
    if (data->SeatEventBehaviour()) return;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (points && points->HaveSeat()) {
        if (RoleEventBehaviour* seat = points->GetUseSeat()) {
            // Stored before the change, because the walking step's Enter takes its target from
            // here.
            data->SeatEventBehaviour(seat);
            ChangeMovingState();
            return;
        }
    }
    // No free seat: the patient thinks again at once instead of lingering in this state.
    SeatFinish();
}

void Patient_SeatState::ChangeMovingState() {
    rootWashState->ChangeState<Patient_Seat_MovingState>();
}

void Patient_SeatState::ExitSeat() {
    // The resting step is not entered a second time; SeatFinish and Exit can both call this in one
    // visit.
    if (!rootWashState->IsCurrentState<Patient_Seat_ExitState>())
        rootWashState->ChangeState<Patient_Seat_ExitState>();
}

void Patient_SeatState::SeatFinish() {
    ExitSeat();
    // Thinking again is for a patient still in this state; one that another state has taken over
    // is left to it.
    if (IsCurrentState()) RoleAi->ChangeThink();
}

void Patient_SeatState::CallQueueIndex() {
    // Stops the walk or the sit when PatientQueueCall returns true; the seat stays held until
    // Exit.
    if (RoleStateTool::PatientQueueCall(patientAi)) ExitSeat();
}

void Patient_SeatState::Exit() {
    ExitSeat();
    RoleData* data = SeatUserData(RoleAi->GetRole());
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // The seat is handed back before the role data forgets it, since that is where it is read
    // from.
    if (data && points) points->RecycleSeat(data->SeatEventBehaviour());
    if (data) data->SeatEventBehaviour(nullptr);
    StateBase::Exit();
}

void Patient_SeatState::SetDebugInfo() {
    if (fsmState) rootWashState->DebugInfo = fsmState->DebugInfo;
}

// ---- walking to the seat -----------------------------------------------------------------------

Patient_Seat_MovingState::Patient_Seat_MovingState(RoleAI& ai, std::function<void()> giveUpSeat)
    : tool(*this, ai), roleAi(&ai), giveUp(std::move(giveUpSeat)) {}

void Patient_Seat_MovingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleData* data = SeatUserData(tool.Role());
    RoleEventBehaviour* seat = data ? data->SeatEventBehaviour() : nullptr;
    if (!seat) return;
    roleAi->Move(seat->Pos(), seat->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Patient_Seat_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_Seat_MovingState::MoveFinish(bool finish) {
    // A walk cut off short gives the seat up and thinks again, without a finished sit.
    if (!finish) {
        giveUp();
        return;
    }
    ChangeState<Patient_Seat_SeatingState>();
}

// ---- sitting -----------------------------------------------------------------------------------

Patient_Seat_SeatingState::Patient_Seat_SeatingState(RoleAI& ai, std::function<void()> seatingFinish)
    : tool(*this, ai), roleAi(&ai), SeatingFinish(std::move(seatingFinish)) {}

void Patient_Seat_SeatingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Sit, {});
    iDisposable.Dispose();
    iDisposable = tool.After(SitSeconds, [this] {
        // The sit is over: the patient thinks again first, then the finished sit is announced.
        SeatingFinish();
        QEventSystem::SendEvent(GameEvent::FinishSitting);
    });
}

void Patient_Seat_SeatingState::Exit() {
    tool.NewVisit();
    // Cancels the timer of a sit cut short, so a patient called away after 3 of the 5 seconds does
    // not announce FinishSitting.
    iDisposable.Dispose();
    StateBase::Exit();
}
