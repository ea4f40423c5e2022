#include "staff/RealCleaner_MovingState.h"

#include "characters/RoleEventBehaviour.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleaner_WipeState.h"

RealCleaner_MovingState::RealCleaner_MovingState(RealCleanerAI& ai) : tool(*this, ai), realCleanerAi(&ai) {}

void RealCleaner_MovingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    const RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    const RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    if (!target) return;
    realCleanerAi->Move(target->Pos(), target->Orientation(), tool.IfArrived([this] { MoveFinish(); }), true,
                        0);
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void RealCleaner_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void RealCleaner_MovingState::MoveFinish() {
    if (!tool.IsCurrent()) return;
    const RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    const RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    if (target && target->GetSceneEventType() == SceneEventType::CleanerWipe)
        ChangeState<RealCleaner_WipeState>();
}
