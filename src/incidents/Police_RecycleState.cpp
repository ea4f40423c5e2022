/*
 * Closes the arrest as soon as the state is entered and puts off the recycling by a frame, so
 * Enter has finished before the officer is taken away.
 */
#include "incidents/Police_RecycleState.h"

#include "characters/RoleAnimatorState.h"
#include "incidents/PoliceAI.h"

Police_RecycleState::Police_RecycleState(PoliceAI& ai) : tool(*this, ai), policeAi(&ai) {}

void Police_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    policeAi->FinishArrest();
    tool.NextFrame([this] { policeAi->Recycle(); });
    policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

void Police_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
