/*
 * Drives a vehicle to its target point and picks the next state from the kind of point it reached.
 * Enter calls StartMove, which hands the drive to the RoleAI, and the end of the drive comes back
 * through MoveFinish. An exit point leads on to the next point of the route, a parking place to
 * waiting for a click, and a removal point to recycling. The target has to be set before the state
 * is entered, or no drive starts.
 */
#include "incidents/Car_MovingState.h"

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/SceneEventType.h"
#include "incidents/AwardCarAI.h"

namespace {

bool IsExit(const RoleEventBehaviour* point) {
    return point && point->GetSceneEventType() == SceneEventType::carExit;
}

}  // namespace

Car_MovingState::Car_MovingState(RoleAI& owner) : tool(*this, owner), ai(&owner) {}

void Car_MovingState::Enter() {
    // Enter and Exit both open a new visit, so that the end of an earlier drive is not taken for
    // the current one.
    tool.NewVisit();
    StateBase::Enter();
    StartMove();
}

void Car_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Car_MovingState::SetTarget(RoleEventBehaviour* point) {
    target = engine::Ref<RoleEventBehaviour>(point);
}

Car_MovingState& Car_MovingState::SetMovingEventBehaviour(RoleEventBehaviour* point) {
    if (point) SetTarget(point);
    return *this;
}

Car_MovingState& Car_MovingState::SetArriveDistance(float distance) {
    arriveDistance = distance;
    return *this;
}

bool Car_MovingState::IsTurn() const {
    return !IsExit(target.Get());
}

void Car_MovingState::StartMove() {
    const RoleEventBehaviour* point = target.Get();
    if (!point || !tool.Role()) return;
    // This overwrites what SetArriveDistance stored: 6 for an exit point, -1 for any other.
    arriveDistance = IsExit(point) ? kExitArriveDistance : -1;
    ai->StopMove();
    ai->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([this](bool finish) { MoveFinish(finish); }),
             IsTurn(), arriveDistance);
}

void Car_MovingState::MoveFinish(bool finish) {
    const RoleEventBehaviour* point = target.Get();
    // A drive that was cut short, or that ended outside the current visit, changes no state.
    if (!finish || !tool.IsCurrent() || !point) return;
    FSMState* root = ai->RootState();
    switch (point->GetSceneEventType()) {
        case SceneEventType::carExit: {
            RoleBase* role = tool.Role();
            RoleData* data = role ? role->GetRoleData() : nullptr;
            RoleEventBehaviour* next = data ? data->GetNext() : nullptr;
            // No removal point on the route: it leaves the grounds here.
            if (!next) {
                root->ChangeState<Car_RecycleState>();
                break;
            }
            // The target is replaced before the state change, because entering the state drives to
            // whatever target holds.
            SetTarget(next);
            root->ChangeState<Car_MovingState>();
            break;
        }
        case SceneEventType::carRecycle:
            root->ChangeState<Car_RecycleState>();
            break;
        case SceneEventType::carParking:
            root->ChangeState<Car_WaitClickState>();
            break;
        default:
            break;
    }
}
