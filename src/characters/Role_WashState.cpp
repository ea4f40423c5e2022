/*
 * Runs a hand wash as an outer state that reserves a basin and a nested machine that walks to it,
 * washes and then rests in an exit sub-state. The basin is kept in the character's RoleData, where
 * the walking sub-state finds it, and stays reserved until the outer Exit. A failed walk and a
 * finished wash both call WashFinish, which closes the nested machine and then asks for a new
 * think.
 */
#include "characters/Role_WashState.h"

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionDataMgr.h"
#include "patients/PatientAI.h"

namespace {

RoleData* WasherData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

}  // namespace

// ---- Role_WashState ----------------------------------------------------------------------------

Role_WashState::Role_WashState(RoleAI& ai) : RoleAi(&ai), rootWashState(std::make_unique<FSMState>()) {
    rootWashState->UniRxAddObj(&ai.gameObject());
    // The sub-states know nothing of the outer state but this callback, so freeing the basin stays
    // the outer state's task.
    rootWashState->AddState(std::make_unique<Role_MovingWashState>(ai, [this] { WashFinish(); }));
    rootWashState->AddState(std::make_unique<Role_WashingState>(ai, [this] { WashFinish(); }));
    rootWashState->AddState(std::make_unique<Role_ExitWashState>(ai));
}

bool Role_WashState::IsCanWash() const {
    // Basins have no department of their own: the toilet room decides whether washing is possible.
    const auto room = DepartmentDataMgr::GetInstance().GetDepartmentCell(DepartmentType::Toilet);
    return room && RegionDataMgr::GetInstance().IsUnlock(room->region());
}

void Role_WashState::Enter() {
    StateBase::Enter();
    RoleBase* role = RoleAi->GetRole();
    RoleData* data = WasherData(role);
    if (!data) return;
    // A basin already on record is not replaced, since overwriting it would lose the pointer
    // needed to recycle it.
    if (data->WashEventBehaviour()) return;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (points && IsCanWash() && points->HaveWash(data->RoleSex())) {
        data->WashEventBehaviour(points->GetUseWash(data->RoleSex()));
        // HaveWash saying yes is not taken as proof: the walk starts just when a basin was really
        // stored. Otherwise control falls through to WashFinish, as it does with a closed room or
        // no free basin.
        if (data->WashEventBehaviour()) {
            ChangeMovingWash();
            RoleTitleMgr::GetInstance().AddEmojiEvent(role, WashEmoji);
            return;
        }
    }
    WashFinish();
}

void Role_WashState::ChangeMovingWash() {
    rootWashState->ChangeState<Role_MovingWashState>();
}

void Role_WashState::ExitWash() {
    // Acts just while the outer state is current and the nested machine is not yet in its exit
    // sub-state, so a repeated call changes nothing.
    if (IsCurrentState() && !rootWashState->IsCurrentState<Role_ExitWashState>())
        rootWashState->ChangeState<Role_ExitWashState>();
}

void Role_WashState::WashFinish() {
    ExitWash();
    ChangeThink();
}

void Role_WashState::ChangeThink() {
    // WashFinish may be called late; the check stops it from interrupting whatever state came
    // next.
    if (IsCurrentState()) RoleAi->ChangeThink();
}

void Role_WashState::Exit() {
    ExitWash();
    RoleData* data = WasherData(RoleAi->GetRole());
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // Recycle before clearing: the role data holds the pointer that is handed back.
    if (data && points) points->RecycleWash(data->WashEventBehaviour());
    if (data) data->WashEventBehaviour(nullptr);
    StateBase::Exit();
}

void Role_WashState::CallQueueIndex() {
    if (RoleStateTool::PatientQueueCall(dynamic_cast<PatientAI*>(RoleAi))) ExitWash();
}

void Role_WashState::SetDebugInfo() {
    if (fsmState) rootWashState->DebugInfo = fsmState->DebugInfo;
}

// ---- walking to the basin ----------------------------------------------------------------------

Role_MovingWashState::Role_MovingWashState(RoleAI& ai, std::function<void()> giveUpWash)
    : tool(*this, ai), RoleAi(&ai), giveUp(std::move(giveUpWash)) {}

void Role_MovingWashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleData* data = WasherData(tool.Role());
    if (data && data->WashEventBehaviour()) StartMove();
}

void Role_MovingWashState::StartMove() {
    // Enter has checked the role data and the basin, and both are used here without another check.
    // Any new caller has to do the same.
    RoleEventBehaviour* basin = WasherData(tool.Role())->WashEventBehaviour();
    RoleAi->Move(basin->Pos(), basin->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_MovingWashState::MoveFinish(bool finish) {
    // A walk cut off short ends the wash, which frees the basin.
    if (!finish) {
        giveUp();
        return;
    }
    // The basin stays on record during the wash, so it remains taken until the outer state is
    // left.
    ChangeState<Role_WashingState>();
}

// ---- washing -----------------------------------------------------------------------------------

Role_WashingState::Role_WashingState(RoleAI& ai, std::function<void()> chatingFinish)
    : tool(*this, ai), patientAi(&ai), ChatingFinish(std::move(chatingFinish)) {}

void Role_WashingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    PlayWashAni();
}

void Role_WashingState::PlayWashAni() {
    // The end of the clip is the end of the wash. No timer runs beside it, so this sub-state has
    // nothing of its own to dispose of on leaving.
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Wash,
                                    tool.IfCurrent([this] { PlayWashFinish(); }));
}

void Role_WashingState::PlayWashFinish() {
    // Leads to WashFinish through the callback given in the Role_WashState constructor; an empty
    // callback is skipped.
    if (ChatingFinish) ChatingFinish();
}
