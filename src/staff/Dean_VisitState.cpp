/*
 * Runs the frame common to the dean's visits: Enter ends in thinking, in a walk or in AtPoint,
 * where each kind of visit starts its animation and arranges the later ChangeThink. The sofa uses
 * a timer for that, the other two a callback given to the animation.
 */
#include "staff/Dean_VisitState.h"

#include "characters/RoleEventBehaviour.h"
#include "staff/DeanAI.h"

Dean_VisitState::Dean_VisitState(DeanAI& ai, SceneEventType kind)
    : tool(*this, ai), deanAi(&ai), kind(kind) {}

void Dean_VisitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* point = deanAi->PointOfKind(kind);
    if (!point || !point->IsCanUseEvent()) {
        ChangeThink();
        return;
    }
    if (!deanAi->IsAt(*point)) {
        deanAi->WalkTo(*point);
        return;
    }
    AtPoint();
}

void Dean_VisitState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Dean_VisitState::ChangeThink() {
    // A late timer or callback must not pull him out of a state he has entered since.
    if (IsCurrentState()) deanAi->ChangeThink();
}

void Dean_Sofa_State::AtPoint() {
    deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DefaultSit, {});
    iDisposable.Dispose();
    iDisposable = tool.After(SitSeconds, [this] { ChangeThink(); });
}

void Dean_Sofa_State::Exit() {
    Dean_VisitState::Exit();
    // Leaving early, say after 4 of the 10 seconds, cancels the rest of the sitting time.
    iDisposable.Dispose();
}

void Dean_Drinking_State::AtPoint() {
    deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DrinkWater,
                                 tool.IfCurrent([this] { ChangeThink(); }));
}

void Dean_Find_State::AtPoint() {
    deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, tool.IfCurrent([this] { ChangeThink(); }));
}
