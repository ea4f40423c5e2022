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
        ai->Recycle();
        ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        SpyMgr::GetInstance().SetLastSpyTime();
    });
}

void Spy_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
