/*
 * Walks a member of staff to a random scolding spot, keeps it there apologising for ScoldedTime
 * and then sends it back to thinking. Enter registers the nurse with StaffScoldedMgr and starts
 * the walk, the end of the walk leads through ScoldedMoveFinish to StartScolded, and a timer
 * closes the visit. Exit undoes what the visit set up: the registration, the timer and the talk
 * title.
 */
#include "staff/Staff_Scolded_State.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/QEventSystem.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"
#include "staff/StaffScoldedMgr.h"

Staff_Scolded_State::Staff_Scolded_State(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Staff_Scolded_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StaffScoldedMgr& scolding = StaffScoldedMgr::GetInstance();
    Nurse* nurse = nurseAi->GetNurse();
    if (!nurse || !scolding.IsStaffCanScolded()) {
        nurseAi->ChangeThink();
        return;
    }
    // Registered before the walk starts, because StartMoveScolded may leave at once for want of a
    // spot, and the Exit that follows releases the nurse again.
    scolding.AddScoldedStaff(*nurse);
    StartMoveScolded();
}

void Staff_Scolded_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    if (Nurse* nurse = nurseAi->GetNurse()) StaffScoldedMgr::GetInstance().StaffScoldedFinish(*nurse);
    iDisposable.Dispose();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
}

void Staff_Scolded_State::StartMoveScolded() {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* spot =
        points ? points->GetRandomSceneEventPos(SceneEventType::StaffScolded, nullptr, -1) : nullptr;
    // Without a spot there is nowhere to report: the scolding ends at once.
    if (!spot) {
        nurseAi->ChangeThink();
        return;
    }
    nurseAi->Move(spot->Pos(), spot->Orientation(),
                  tool.OnWalkEnd([this](bool finish) { ScoldedMoveFinish(finish); }), true, 0);
    tool.StopWalkAfter();
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Staff_Scolded_State::ScoldedMoveFinish(bool finish) {
    // The walk's end can be reported after this visit is over; acting on it then would pull the
    // nurse out of a newer state.
    if (!tool.IsCurrent()) return;
    // Never got there: the scolding is off, and the dean is free for the next.
    if (!finish) {
        nurseAi->ChangeThink();
        return;
    }
    StartScolded();
}

void Staff_Scolded_State::StartScolded() {
    PlayAni();
    iDisposable.Dispose();
    iDisposable = tool.After(ScoldedTime, [this] { nurseAi->ChangeThink(); });
    // The title gets the same ScoldedTime as the timer above, so both run for 10 and end together.
    RoleTitleMgr::GetInstance().AddStateTitle(tool.Role(), AddStateType::AddHappy,
                                              CSUtils::RandomInt(30, 100), 0, ScoldedTime);
    QEventSystem::SendEvent(GameEvent::DeanCanCurseStaff, {});
}

void Staff_Scolded_State::PlayAni() {
    if (tool.IsCurrent()) nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Daoqian, {});
}
