/*
 * Runs one trip for medicine as a chain of callbacks: walk to a shelf, search until a timer ends,
 * walk back, hand over. While the timer runs, Search repeats the taking animation; isFindFinish
 * ends that loop, and searching tells Exit whether the search was cut short. The hand-over costs
 * stamina and leads either to rest or back to work.
 */
#include "staff/Nurse_FindMedicineState.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "engine/base/Log.h"
#include "hospital/PowerUpMgr.h"
#include "staff/FindMedicineMgr.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"

Nurse_FindMedicineState::Nurse_FindMedicineState(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

// Bonuses are added to the seconds, so negative ones shorten the search: -2 and -1 give 5, while
// -5 and -4 would give -1 and are raised to 1.
float Nurse_FindMedicineState::SearchTime() {
    const PowerUpMgr& bonus = PowerUpMgr::GetInstance();
    return std::max(bonus.GetDepartmentPowerUp(DepartmentType::Pharmacy, PowerUpType::AddCureSpeed) + 8.0f +
                        bonus.GetDepartmentPowerUp(DepartmentType::Pharmacy, PowerUpType::AddPharmaSpeed),
                    1.0f);
}

void Nurse_FindMedicineState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    isFindFinish = false;
    searching = false;
    const Nurse* nurse = nurseAi->GetNurse();
    RoleEventBehaviour* shelf = FindMedicineMgr::GetInstance().GetFindMedicine();
    if (!shelf) {
        engine::log::Error("no medicine shelf in the scene for the pharmacy nurse: {}  {}",
                           engine::ToString(SceneEventType::FindMedicine), nurse ? nurse->Type() : 0);
        // Without a shelf there is no medicine to hand over: back to the counter's post.
        nurseAi->ChangeWorking();
        return;
    }
    nurseAi->Move(shelf->Pos(), shelf->Orientation(), tool.IfArrived([this] { OnShelf(); }), true, 0);
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Nurse_FindMedicineState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    searchTimer.Dispose();
    searchFrame.Dispose();
    // Called away mid-search (to the lounge, or recycled): the ring and the box go with the duty.
    if (RoleBase* role = tool.Role()) {
        // A search that ran to its end has had its title removed by FindFinish, so just an
        // interrupted one is cleared here.
        if (searching) RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
        role->ShowMedicineObj(false);
    }
    searching = false;
}

void Nurse_FindMedicineState::OnShelf() {
    const float seconds = SearchTime();
    searching = true;
    searchTimer.Dispose();
    // The timer alone ends the search, and the title is given the same number of seconds.
    searchTimer = tool.After(seconds, [this] { FindFinish(); });
    Search();
    if (RoleBase* role = tool.Role()) RoleTitleMgr::GetInstance().AddCureTime(role, seconds);
}

// Calls itself again from the callback of each take, with a frame of idle in between, until the
// search is finished or the state is left.
void Nurse_FindMedicineState::Search() {
    if (isFindFinish || !tool.IsCurrent()) return;
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    searchFrame.Dispose();
    searchFrame = tool.NextFrame([this] {
        if (isFindFinish) return;
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, tool.IfCurrent([this] { Search(); }));
    });
}

void Nurse_FindMedicineState::FindFinish() {
    // Set first, so that a pending frame or take does not start another round.
    isFindFinish = true;
    searching = false;
    RoleBase* role = tool.Role();
    if (!role) return;
    role->ShowMedicineObj(true);
    RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    RoleEventBehaviour* post = nurseAi->GetWorkEventBehaviour();
    if (!post) {
        GiveMedicine();
        return;
    }
    // Arrived or not, the walk back ends the duty.
    nurseAi->Move(post->Pos(), post->Orientation(), tool.OnWalkEnd([this](bool) { GiveMedicine(); }), true,
                  0);
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Nurse_FindMedicineState::GiveMedicine() {
    const Nurse* nurse = nurseAi->GetNurse();
    if (!nurse) return;
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack, tool.IfCurrent([this] {
        if (RoleBase* role = tool.Role()) role->ShowMedicineObj(false);
        // When SubtractPhysical has already sent the nurse to rest, changing to work would undo
        // that.
        if (!nurseAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_cure))
            nurseAi->ChangeWorking();
    }));
    // Sent right after the gesture is started, not from its callback.
    QEventSystem::SendEvent(GameEvent::GiveMedicine, {engine::Value(nurse->Type())});
}
