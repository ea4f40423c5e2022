#include "incidents/Car_MovingState.h"

#include "characters/RoleAI.h"
#include "characters/RoleEventBehaviour.h"

Car_MovingState::Car_MovingState(RoleAI& owner) : tool(*this, owner), ai(&owner) {}

void Car_MovingState::Enter() {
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

void Car_MovingState::StartMove() {
    const RoleEventBehaviour* point = target.Get();
    if (!point || !tool.Role()) return;
    ai->StopMove();
    ai->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([this](bool finish) { MoveFinish(finish); }),
             IsTurn(), 0);
}
