/*
 * Carries the dean's scolding over two stretches, the walk to his desk and the sitting there,
 * linked by the scolding-walk flag kept on DeanAI. Enter picks the stretch and listens for
 * DeanCanCurseStaff in both. Exit ends the listening unless the flag says he is on that walk, and
 * the handler accepts the event in either stretch.
 */
#include "staff/Dean_StaffScolded_State.h"

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "staff/DeanAI.h"
#include "staff/Dean_MovingState.h"
#include "staff/StaffScoldedMgr.h"

Dean_StaffScolded_State::Dean_StaffScolded_State(DeanAI& ai) : tool(*this, ai), deanAi(&ai) {}

void Dean_StaffScolded_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* desk = deanAi->PointOfKind(SceneEventType::DeanSit);
    if (!desk || deanAi->IsAt(*desk)) {
        deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_DefaultSit, {});
        // Dropping the old poll first leaves one running however often Enter is called.
        iDisposable.Dispose();
        iDisposable = tool.Every(1, [this] {
            if (!StaffScoldedMgr::GetInstance().IsScoldedIng()) deanAi->ChangeThink();
        });
    } else {
        // Set before WalkTo, because Exit reads this flag to decide whether the listener stays.
        deanAi->ScoldingWalk(true);
        deanAi->WalkTo(*desk);
    }
    tool.Listen(GameEvent::DeanCanCurseStaff, [this](const RoleStateTool::Args& args) {
        OnDeanCanCurseStaff(static_cast<int32_t>(GameEvent::DeanCanCurseStaff), args);
    });
}

void Dean_StaffScolded_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    iDisposable.Dispose();
    // The walk to the desk keeps listening: the scolded one may be there first.
    if (deanAi->IsScoldingWalk()) return;
    tool.Unlisten(GameEvent::DeanCanCurseStaff);
    if (RoleBase* role = tool.Role()) role->HideEffectAngry();
}

void Dean_StaffScolded_State::OnDeanCanCurseStaff(int32_t, const RoleStateTool::Args&) {
    const bool walkingToDesk = deanAi->IsScoldingWalk() && deanAi->IsCurrentState<Dean_MovingState>();
    // The listener can outlive this state, so an event that comes in some other state is ignored.
    if (!tool.IsCurrent() && !walkingToDesk) return;
    RoleBase* role = tool.Role();
    if (!role) return;
    role->ShowEffectAngry();
    deanAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Fuck, {});
}
