/*
 * Runs a toilet visit as an outer state with a nested machine of three sub-states: walking, using
 * and exit. They share the reserved toilet through the character's RoleData: the outer Enter
 * stores it, the sub-states read it from there, and the outer Exit gives it back and clears it.
 * The walking and using sub-states report their end through a callback to ToiletFinish, which
 * parks the nested machine in its exit sub-state before the character thinks again.
 */
#include "characters/Role_ToiletState.h"

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/RegionDataMgr.h"
#include "patients/PatientAI.h"

namespace {

RoleData* ToiletUserData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

}  // namespace

// ---- Role_ToiletState --------------------------------------------------------------------------

Role_ToiletState::Role_ToiletState(RoleAI& ai) : RoleAi(&ai), rootToiletState(std::make_unique<FSMState>()) {
    rootToiletState->UniRxAddObj(&ai.gameObject());
    // Success and giving up share one way out, ToiletFinish. The callbacks capture this object,
    // which owns the nested machine and with it the sub-states that hold them.
    rootToiletState->AddState(std::make_unique<Role_MovingToiletState>(ai, [this] { ToiletFinish(); }));
    rootToiletState->AddState(std::make_unique<Role_ToiletingState>(ai, [this] { ToiletFinish(); }));
    rootToiletState->AddState(std::make_unique<Role_ExitToiletState>(ai));
}

bool Role_ToiletState::IsCanToilet() const {
    // A missing toilet room counts as closed.
    const auto room = DepartmentDataMgr::GetInstance().GetDepartmentCell(DepartmentType::Toilet);
    return room && RegionDataMgr::GetInstance().IsUnlock(room->region());
}

void Role_ToiletState::Enter() {
    StateBase::Enter();
    RoleBase* role = RoleAi->GetRole();
    RoleData* data = ToiletUserData(role);
    if (!data) return;
    // A toilet already on record is kept, so a second one is not reserved over it and lost without
    // being recycled.
    if (data->ToiletEventBehaviour()) return;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (points && IsCanToilet() && points->HaveToilet(data->RoleSex())) {
        // Store the toilet before changing the sub-state: Role_MovingToiletState::Enter reads it
        // from the role data and starts no walk without it.
        data->ToiletEventBehaviour(points->GetUseToilet(data->RoleSex()));
        ChangeMovingToilet();
        RoleTitleMgr::GetInstance().AddEmojiEvent(role, ToiletEmoji);
        return;
    }
    ToiletFinish();
}

void Role_ToiletState::ChangeMovingToilet() {
    rootToiletState->ChangeState<Role_MovingToiletState>();
}

void Role_ToiletState::ExitToilet() {
    // ToiletFinish and Exit both come through here, often for the same visit; the check keeps the
    // exit sub-state from being entered twice.
    if (!rootToiletState->IsCurrentState<Role_ExitToiletState>())
        rootToiletState->ChangeState<Role_ExitToiletState>();
}

void Role_ToiletState::ToiletFinish() {
    ExitToilet();
    ChangeThink();
}

void Role_ToiletState::ChangeThink() {
    // A finish that arrives after the character has moved on to another state must not make it
    // think again.
    if (IsCurrentState()) RoleAi->ChangeThink();
}

void Role_ToiletState::Exit() {
    // Leave the working sub-state first: its own Exit drops the cubicle timer while the toilet is
    // still on record. The toilet is then recycled before the record is cleared, as the record is
    // the pointer used to find it.
    ExitToilet();
    RoleData* data = ToiletUserData(RoleAi->GetRole());
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (data && points) points->RecycleToilet(data->ToiletEventBehaviour());
    if (data) data->ToiletEventBehaviour(nullptr);
    StateBase::Exit();
}

void Role_ToiletState::CallQueueIndex() {
    // The cast gives null for a character that is not a patient.
    if (RoleStateTool::PatientQueueCall(dynamic_cast<PatientAI*>(RoleAi))) ToiletFinish();
}

void Role_ToiletState::SetDebugInfo() {
    if (fsmState) rootToiletState->DebugInfo = fsmState->DebugInfo;
}

// ---- walking to the toilet ---------------------------------------------------------------------

Role_MovingToiletState::Role_MovingToiletState(RoleAI& ai, std::function<void()> giveUpVisit)
    : tool(*this, ai), RoleAi(&ai), giveUp(std::move(giveUpVisit)) {}

void Role_MovingToiletState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleData* data = ToiletUserData(tool.Role());
    if (data && data->ToiletEventBehaviour()) StartMove();
}

void Role_MovingToiletState::StartMove() {
    // Needs role data and a reserved toilet, as neither is checked here; Enter makes sure of both.
    RoleEventBehaviour* toilet = ToiletUserData(tool.Role())->ToiletEventBehaviour();
    RoleAi->Move(toilet->Pos(), toilet->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_MovingToiletState::MoveFinish(bool finish) {
    // A walk cut off short ends the visit, which frees the toilet.
    if (!finish) {
        giveUp();
        return;
    }
    ChangeState<Role_ToiletingState>();
}

// ---- using it ----------------------------------------------------------------------------------

Role_ToiletingState::Role_ToiletingState(RoleAI& ai, std::function<void()> toiletingFinish)
    : tool(*this, ai), roleAi(&ai), ToiletingFinish(std::move(toiletingFinish)) {}

void Role_ToiletingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    PlayToiletAni();
}

void Role_ToiletingState::PlayToiletAni() {
    RoleBase* role = tool.Role();
    RoleData* data = ToiletUserData(role);
    RoleEventBehaviour* toilet = data ? data->ToiletEventBehaviour() : nullptr;
    if (!toilet) {
        ToiletingFinish();
        return;
    }
    if (toilet->GetSceneEventType() == SceneEventType::ToiletShit) {
        roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Toilet, {});
        iDisposable.Dispose();
        // The cubicle animation gets no end callback, so this timer alone ends the stay. A urinal
        // has no timer and ends with its clip instead.
        iDisposable = tool.After(CubicleSeconds, [this] { PlayToiletFinish(); });
        // With a draw of 15 and a Rest_recovery_toilet of 30, the title gets 15 and 45.
        const int32_t from = CSUtils::RandomInt(10, 20);
        RoleTitleMgr::GetInstance().AddStateTitle(
            role, AddStateType::AddCleaner, from,
            from + Config::GlobalConfig::getInstace().Rest_recovery_toilet,
            static_cast<float>(CubicleSeconds));
        return;
    }
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ToiletPee,
                                 tool.IfCurrent([this] { PlayToiletFinish(); }));
}

void Role_ToiletingState::PlayToiletFinish() {
    // The event, the bonus and the sound belong to a visit that is still current, while the finish
    // callback below runs either way. It has to come last: it can lead to the outer Exit, which
    // clears the toilet read here.
    if (IsCurrentState()) {
        RoleBase* role = tool.Role();
        RoleData* data = ToiletUserData(role);
        RoleEventBehaviour* toilet = data ? data->ToiletEventBehaviour() : nullptr;
        const SceneEventType type = toilet ? toilet->GetSceneEventType() : SceneEventType::ToiletPee;
        QEventSystem::SendEvent(GameEvent::FinishToilet, {engine::Value(type)});
        const float bonus =
            PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Toilet, PowerUpType::AddClean);
        // The cast drops the fraction: a bonus of 2.7 adds 2.
        if (bonus > 0) PlayerMgr::GetInstance().AddClean(static_cast<int32_t>(bonus));
        if (type == SceneEventType::ToiletShit && role &&
            CSUtils::CameraCanLookPos(role->transform().position()))
            if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::toliet_flush, false);
    }
    ToiletingFinish();
}

void Role_ToiletingState::Exit() {
    tool.NewVisit();
    // Keeps a cubicle timer from finishing a visit that was cut short.
    iDisposable.Dispose();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
    StateBase::Exit();
}
