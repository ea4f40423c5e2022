/*
 * Gives the dean a timed turn of desk work with randomly drawn animations. The 20 s turn starts in
 * Enter only when he is at the desk or there is none, so time spent walking there is not taken
 * from it.
 */
#include "staff/Dean_WorkingState.h"

#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "staff/DeanAI.h"

Dean_WorkingState::Dean_WorkingState(DeanAI& ai) : tool(*this, ai), deanAi(&ai) {}

void Dean_WorkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* desk = deanAi->PointOfKind(SceneEventType::DeanSit);
    // Without a desk he sits out his turn where he stands.
    if (!desk || deanAi->IsAt(*desk)) {
        PlayWorkAni();
        iDisposable.Dispose();
        iDisposable = tool.After(WorkSeconds, [this] { deanAi->ChangeThink(); });
    } else {
        deanAi->WalkTo(*desk);
    }
    iDisposableAni.Dispose();
    iDisposableAni = tool.After(SecondAniSeconds, [this] { PlayWorkAni(); });
}

void Dean_WorkingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    iDisposable.Dispose();
}

// Each call draws afresh between phone and book, so the second draw may repeat the first.
void Dean_WorkingState::PlayWorkAni() {
    deanAi->SetRoleAnimatorState(
        CSUtils::RandomInt(0, 1) == 1 ? RoleAnimatorState::Ani_SitCallPhone : RoleAnimatorState::Ani_Book,
        {});
}
