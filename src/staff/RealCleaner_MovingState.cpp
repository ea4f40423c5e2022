/*
 * Takes a sweeper to its move target and turns the end of the walk into the next state. Arriving
 * at a CleanerWipe point leads to wiping, while a walk that fell short clears the target and goes
 * back to thinking.
 */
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
    realCleanerAi->Move(target->Pos(), target->Orientation(), tool.OnWalkEnd([this](bool arrived) {
        if (arrived)
            MoveFinish();
        else
            GiveUp();
    }),
                        true, 0);
    tool.StopWalkAfter();
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void RealCleaner_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// A walk that ended short drops the floor spot it was for: the next wipe draws one anew.
void RealCleaner_MovingState::GiveUp() {
    if (RealCleanerData* data = realCleanerAi->GetRealCleanerData()) {
        // The two targets are compared before the move target is cleared; afterwards the match
        // would be lost and the wipe spot kept.
        if (data->WipeTargetEventBehaviour() == data->MoveTargetEventBehaviour())
            data->WipeTargetEventBehaviour(nullptr);
        data->MoveTargetEventBehaviour(nullptr);
    }
    // Thinking comes last, since it may choose a new target at once, which clearing the old one
    // afterwards would erase.
    realCleanerAi->ChangeThink();
}

void RealCleaner_MovingState::MoveFinish() {
    // An arrival reported after the state was left must not pull the sweeper out of what it does
    // now.
    if (!tool.IsCurrent()) return;
    const RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    const RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    if (target && target->GetSceneEventType() == SceneEventType::CleanerWipe)
        ChangeState<RealCleaner_WipeState>();
}
