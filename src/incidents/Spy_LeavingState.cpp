/*
 * Sends the spy at a run to a random exit point and then on to Spy_RecycleState. An arrival
 * changes state on the next frame, while a failed run goes through WarpOut, which first places the
 * spy at the remembered exit. The health bar is hidden before the exit is checked, so it goes in
 * either case.
 */
#include "incidents/Spy_LeavingState.h"

#include "characters/RoleAnimatorType.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_RecycleState.h"

Spy_LeavingState::Spy_LeavingState(SpyAI& ai) : tool(*this, ai), spyAi(&ai) {}

void Spy_LeavingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* point =
        points ? points->GetRandomSceneEventPos(SceneEventType::recycle, nullptr, -1) : nullptr;
    exitPoint = engine::Ref<RoleEventBehaviour>(point);
    spyAi->SetHpBarVisible(false);
    if (!point) {
        WarpOut();
        return;
    }
    spyAi->SetTrickykRunSpeed();
    spyAi->SetRunAnimatorState(static_cast<int32_t>(RoleAnimatorType::TeGong_Run), {});
    spyAi->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([this](bool arrived) {
        if (arrived)
            tool.NextFrame([this] { ChangeState<Spy_RecycleState>(); });
        else
            WarpOut();
    }),
                true, -1);
    // After 60 seconds the walk is stopped, which reaches the callback above with arrived false
    // and so ends in WarpOut.
    tool.StopWalkAfter(kLeaveBackstopSeconds);
}

void Spy_LeavingState::WarpOut() {
    RoleBase* role = tool.Role();
    // With no exit, or one that is gone, the spy keeps its place and is recycled from there.
    if (RoleEventBehaviour* point = exitPoint.Get(); role && point)
        role->transform().SetPosition(point->Pos());
    tool.NextFrame([this] { ChangeState<Spy_RecycleState>(); });
}

void Spy_LeavingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
