/*
 * Sends the officer to the current route point and picks the next state from the kind of point he
 * reaches. Enter starts the walk, its result comes back through MoveFinish, and Arrived switches
 * to getting out, getting in, the next leg or recycling. A failed walk goes back to StartMove
 * after a pause until the retries are used up. The car state in PoliceData decides both how he
 * approaches the parking place and what he does there.
 */
#include "incidents/Police_MovingState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"
#include "incidents/PoliceData.h"
#include "incidents/Police_GetDownCar.h"
#include "incidents/Police_GetOnCar.h"
#include "incidents/Police_RecycleState.h"

Police_MovingState::Police_MovingState(PoliceAI& ai) : tool(*this, ai), policeAi(&ai) {}

void Police_MovingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Cleared here and not in StartMove, so the count runs over all tries of one leg.
    failures = 0;
    StartMove();
}

void Police_MovingState::Exit() {
    tool.NewVisit();
    retry.Dispose();
    StateBase::Exit();
}

void Police_MovingState::StartMove() {
    PoliceData* data = policeAi->GetPoliceData();
    RoleEventBehaviour* target = data ? data->GetCurrent() : nullptr;
    if (!data || !target) {
        // A scene without the police points: nowhere to go, so nothing to wait for.
        policeAi->GiveUpArrest();
        return;
    }
    // Kept so that MoveFinish handles the point this walk was started for.
    data->moveTargetEventBehaviour = engine::Ref<RoleEventBehaviour>(target);
    float arriveDistance = -1;
    const SceneEventType kind = target->GetSceneEventType();
    if (kind == SceneEventType::PoliceParking && data->patientCarState == PatientCarState::GetDown) {
        policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Catch, {});
        arriveDistance = LeadArriveDistance;
    } else if (kind == SceneEventType::carExit) {
        arriveDistance = CarExitArriveDistance;
    } else {
        policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    }
    policeAi->Move(target->Pos(), target->Orientation(),
                   tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, arriveDistance);
    // A walk stuck on its way never reports; stopping it reports the failure.
    tool.StopWalkAfter(MoveTimeout);
}

void Police_MovingState::MoveFinish(bool finish) {
    // A result that comes in after the visit has ended must not start a retry or change the state.
    if (!tool.IsCurrent()) return;
    if (!finish) {
        // With MoveRetries at 3, failures one to three each lead to another walk and the fourth
        // gives up. Four walks stopped at 90 s with three pauses of 1 s make about 363 s at the
        // longest.
        if (++failures > MoveRetries) {
            policeAi->GiveUpArrest();
            return;
        }
        retry = tool.After(RetryDelay, [this] { StartMove(); });
        return;
    }
    PoliceData* data = policeAi->GetPoliceData();
    if (RoleEventBehaviour* target = data ? data->moveTargetEventBehaviour.Get() : nullptr) Arrived(*target);
}

// MoveFinish reads the target out of the police data, so the data is present whenever this runs.
void Police_MovingState::Arrived(RoleEventBehaviour& target) {
    PoliceData* data = policeAi->GetPoliceData();
    switch (target.GetSceneEventType()) {
        case SceneEventType::carRecycle:
            ChangeState<Police_RecycleState>();
            break;
        case SceneEventType::carExit:
            // The same state again: Enter runs anew for the next point; a route that ends at the
            // exit ends there.
            if (data->GetNext())
                ChangeState<Police_MovingState>();
            else
                ChangeState<Police_RecycleState>();
            break;
        case SceneEventType::PoliceParking:
            if (data->patientCarState == PatientCarState::GetOn) {
                // The parking place is handed over before the switch, because the new state's
                // Enter already reads it; the same holds for getting in.
                fsmState->GetState<Police_GetDownCar>()->SetParking(&target);
                ChangeState<Police_GetDownCar>();
            } else {
                fsmState->GetState<Police_GetOnCar>()->SetParking(&target);
                ChangeState<Police_GetOnCar>();
            }
            break;
        default:
            break;
    }
}
