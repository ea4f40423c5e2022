/*
 * Walks the dean to the target kept in NurseData and picks his next state from the kind of point
 * he reaches. The arrived flag tells Exit whether he got there or was called away, and so whether
 * a move still has to be stopped. The scolding mark belongs to a single walk and is cleared on
 * every exit.
 */
#include "staff/Dean_MovingState.h"

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "services/CrashlyticsMgr.h"
#include "staff/DeanAI.h"
#include "staff/Dean_Drinking_State.h"
#include "staff/Dean_Find_State.h"
#include "staff/Dean_Sofa_State.h"
#include "staff/Dean_StaffScolded_State.h"
#include "staff/NurseData.h"
#include "staff/StaffScoldedMgr.h"

Dean_MovingState::Dean_MovingState(DeanAI& ai) : tool(*this, ai), deanAi(&ai) {}

void Dean_MovingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    arrived = false;
    const NurseData* data = deanAi->GetNurseData();
    RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    if (!target) return;
    CrashlyticsMgr::Reported([&] {
        // A walk that ends short leaves the errand: he thinks again from where he stands.
        deanAi->Move(target->Pos(), target->Orientation(), tool.OnWalkEnd([this](bool reached) {
            if (reached)
                MoveFinish();
            else
                deanAi->ChangeThink();
        }),
                     true, -1);
        tool.StopWalkAfter();
        deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    });
}

void Dean_MovingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    // Called away mid-walk (a tap, a scolding call), he stops where he is.
    if (!arrived) {
        deanAi->StopMove();
        // Only a scolding walk that is broken off hides the anger here; on arrival the effect is
        // left as it is for the state that follows.
        if (deanAi->IsScoldingWalk())
            if (RoleBase* role = tool.Role()) role->HideEffectAngry();
    }
    deanAi->ScoldingWalk(false);
    arrived = false;
}

void Dean_MovingState::MoveFinish() {
    // Must be set before any state change below. Those changes run Exit, which would otherwise
    // treat the arrival as an interruption.
    arrived = true;
    const NurseData* data = deanAi->GetNurseData();
    const RoleEventBehaviour* target = data ? data->MoveTargetEventBehaviour() : nullptr;
    // The target is read again on arrival, so one that was cleared during the walk sends him to
    // thinking.
    if (!target) {
        deanAi->ChangeThink();
        return;
    }
    switch (target->GetSceneEventType()) {
        case SceneEventType::DeanSit:
            // The desk serves two errands: with a scolding under way he goes on to scold,
            // otherwise he sits down to work.
            if (StaffScoldedMgr::GetInstance().IsScoldedIng())
                ChangeState<Dean_StaffScolded_State>();
            else
                deanAi->ChangeWorking();
            break;
        case SceneEventType::DeanSofa:
            ChangeState<Dean_Sofa_State>();
            break;
        case SceneEventType::DeanFind:
            ChangeState<Dean_Find_State>();
            break;
        case SceneEventType::DeanDrinking:
            ChangeState<Dean_Drinking_State>();
            break;
        default:
            // A point of a kind he has no visit for just makes him think again.
            deanAi->ChangeThink();
            break;
    }
}
