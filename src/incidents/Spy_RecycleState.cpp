#include "incidents/Spy_RecycleState.h"

#include "characters/RoleAnimatorState.h"
#include "incidents/SpyAI.h"
#include "incidents/SpyMgr.h"

Spy_RecycleState::Spy_RecycleState(SpyAI& ai) : tool(*this, ai), spyAi(&ai) {}

void Spy_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.NextFrame([ai = spyAi] {
        // The recycle clears the machine this state belongs to: only the brain is used after it.
        ai->ClickCount(0);
        // The talk's timer goes with this life: a patient still listening is sent home now, as
        // the talk would have done, instead of listening to nobody for good.
        ai->FinishPersuadeTalk();
        ai->Recycle();
        ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        SpyMgr::GetInstance().SetLastSpyTime();
    });
}

void Spy_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
