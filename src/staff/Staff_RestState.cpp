/*
 * Runs a staff member's rest in the lounge as a nested state machine. The outer state reserves a
 * point and stores it in NurseData, where the inner states read it: one walks there, and the kind
 * of point then decides between sleeping, playing and the computer. Each of these ends by timer in
 * the exit state, which calls back to RestFinish and then gives out the rewards. A rest cut short
 * is driven through the same exit state, so the finish and the rewards happen either way.
 */
#include "staff/Staff_RestState.h"

#include <algorithm>
#include <cmath>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "hospital/PowerUpMgr.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"
#include "staff/RestMgr.h"

namespace {

// Null covers both missing data and no point set; callers treat the two alike.
RoleEventBehaviour* RestPointOf(const NurseAI& ai) {
    const NurseData* data = ai.GetNurseData();
    return data ? data->RestEventBehaviour() : nullptr;
}

void SendWithRole(GameEvent key, RoleBase* role) {
    QEventSystem::SendEvent(key, {engine::Value(role)});
}

void FaceAlong(RoleBase& role, const engine::Vector3& pos, const engine::Vector3& orientation) {
    role.transform().SetPosition(pos);
    role.transform().SetRotation(engine::math::LookRotation(orientation));
}

}  // namespace

// ---- Staff_RestState ---------------------------------------------------------------------------

Staff_RestState::Staff_RestState(NurseAI& ai)
    : tool(*this, ai), nurseAi(&ai), rootRestState(std::make_unique<FSMState>()) {
    // The exit state's callback leads to RestFinish, so the end of the nested machine is what ends
    // the outer rest.
    rootRestState->AddState(std::make_unique<Staff_Rest_Move_State>(ai))
        .AddState(std::make_unique<Staff_Rest_Play_State>(ai))
        .AddState(std::make_unique<Staff_Rest_Sleep_State>(ai))
        .AddState(std::make_unique<Staff_Rest_Exit_State>(ai, [this] { RestFinish(); }))
        .AddState(std::make_unique<Staff_Rest_Computer_State>(ai));
    rootRestState->UniRxAddObj(&ai.gameObject());
}

void Staff_RestState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    NurseData* data = nurseAi->GetNurseData();
    RestMgr& lounge = RestMgr::GetInstance();
    // Getting a point already marks it in use, which is why the refusal below hands it back.
    // Recycling accepts the null left when the lounge is full or closed.
    RoleEventBehaviour* point = lounge.IsCanRest() ? lounge.GetOneRestEvent() : nullptr;
    if (!data || !point || !point->IsCanUseEvent()) {
        lounge.RecycleRestEvent(point);
        ChangeThink();
        return;
    }
    data->RestEventBehaviour(point);
    // A separate record of what this rest took, so that Exit returns exactly this point whatever
    // the data says later.
    heldPoint = engine::Ref<RoleEventBehaviour>(point);
    // Set before the nested machine starts, because the move state may go straight to the exit
    // state and finish the rest within that call.
    resting = true;
    rootRestState->ChangeState<Staff_Rest_Move_State>();
    SendWithRole(GameEvent::RoleRestStart, tool.Role());
}

void Staff_RestState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    // Only the point this rest took: the data keeps the last point after its rest, and by now
    // another member may hold it.
    RestMgr::GetInstance().RecycleRestEvent(heldPoint.Get());
    // Forgotten once returned, so leaving again cannot give back a point that someone else has
    // since taken.
    heldPoint = {};
    // A rest cut short still ends with the reset, the happiness and the coin roll.
    if (resting && !rootRestState->IsCurrentState<Staff_Rest_Exit_State>())
        rootRestState->ChangeState<Staff_Rest_Exit_State>();
    resting = false;
}

void Staff_RestState::ChangeThink() {
    nurseAi->ChangeThink();
}

// Reached through the exit state, both after a full rest and after one cut short, so stamina is
// reset in both cases.
void Staff_RestState::RestFinish() {
    // Cleared before ChangeThink, since leaving the state runs Exit, which would otherwise see an
    // unfinished rest and force the exit state.
    resting = false;
    // When Exit itself brought the machine here, the member is already on the way to another state
    // and must not be sent to think.
    if (IsCurrentState()) ChangeThink();
    if (NurseData* data = nurseAi->GetNurseData()) data->ResetPhysical();
    SendWithRole(GameEvent::RoleGotoWork, tool.Role());
}

// ---- Staff_Rest_Move_State ---------------------------------------------------------------------

Staff_Rest_Move_State::Staff_Rest_Move_State(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Staff_Rest_Move_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* point = RestPointOf(*nurseAi);
    // Without a point there is nowhere to walk, but going through the exit state still closes the
    // rest properly.
    if (!point) {
        ChangeState<Staff_Rest_Exit_State>();
        return;
    }
    nurseAi->Move(point->Pos(), point->Orientation(),
                  tool.OnWalkEnd([this](bool finish) { MoveFinish(finish); }), true, 0);
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Staff_Rest_Move_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// Picks the kind of rest by the kind of point reached. A walk that was cut short starts none, and
// neither does one that ends after this state was left.
void Staff_Rest_Move_State::MoveFinish(bool finish) {
    if (!finish || !tool.IsCurrent()) return;
    const RoleEventBehaviour* point = RestPointOf(*nurseAi);
    const SceneEventType kind = point ? point->GetSceneEventType() : SceneEventType::birth;
    switch (kind) {
        case SceneEventType::StaffRestSleep:
            ChangeState<Staff_Rest_Sleep_State>();
            return;
        case SceneEventType::StaffRestPlay:
            ChangeState<Staff_Rest_Play_State>();
            return;
        case SceneEventType::StaffRestComputer:
            ChangeState<Staff_Rest_Computer_State>();
            return;
        default:
            engine::log::Error("nurseAi.GetNurse.NurseData.RestEventBehaviour.GetSceneEventType = {}",
                               engine::ToString(kind));
    }
}

// ---- Staff_Rest_Play_State ---------------------------------------------------------------------

Staff_Rest_Play_State::Staff_Rest_Play_State(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Staff_Rest_Play_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    PlayAni();
    const float time =
        Config::GlobalConfig::getInstace().Rest_CD +
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::AddRestSpeed);
    iDisposable.Dispose();
    iDisposable = tool.After(time, [this] { ChangeState<Staff_Rest_Exit_State>(); });
    // The title gets the same time as the timer above, so the two run out together.
    RoleTitleMgr::GetInstance().AddStateTitle(tool.Role(), AddStateType::AddHappy, 0, 100, time);
}

// Also runs when the rest is cut short, so the title is taken down before its time is up.
void Staff_Rest_Play_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
}

void Staff_Rest_Play_State::PlayAni() {
    if (tool.IsCurrent()) nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_PlayGame, {});
}

// ---- Staff_Rest_Computer_State -----------------------------------------------------------------

Staff_Rest_Computer_State::Staff_Rest_Computer_State(NurseAI& ai) : tool(*this, ai), nurseAi(&ai) {}

void Staff_Rest_Computer_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    PlayAni();
    iDisposable.Dispose();
    // The stay has a fixed length, unlike playing, which takes its time from the config and the
    // lounge's power-up.
    iDisposable = tool.After(ComputerTime, [this] { ChangeState<Staff_Rest_Exit_State>(); });
    RoleTitleMgr::GetInstance().AddStateTitle(tool.Role(), AddStateType::AddHappy, 0, 100, ComputerTime);
}

void Staff_Rest_Computer_State::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
}

// Starts itself again at the end of each clip, keeping the member seated until the timer fires.
// Exit's NewVisit breaks the chain, as the wrapped callback then belongs to an old visit.
void Staff_Rest_Computer_State::PlayAni() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_SitRest, tool.IfCurrent([this] { PlayAni(); }));
}

// ---- Staff_Rest_Sleep_State --------------------------------------------------------------------

Staff_Rest_Sleep_State::Staff_Rest_Sleep_State(NurseAI& ai)
    : Patient_InHospital_SleepState(ai), nurseAi(&ai) {}

// Ends the rest at once when the point is gone, as there is no bed to lie on.
void Staff_Rest_Sleep_State::StartSleep() {
    if (!RestPointOf(*nurseAi)) {
        ChangeState<Staff_Rest_Exit_State>();
        return;
    }
    Sleeping();
}

void Staff_Rest_Sleep_State::Sleeping() {
    RoleEventBehaviour* point = RestPointOf(*nurseAi);
    RoleBase* role = tool.Role();
    if (!point || !role) return;
    // An enabled agent controls the role's position, so it is switched off before the role is laid
    // on the bed.
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetNavMeshAgentEnabled(false);
    // The bed's first child is where the sleeper lies.
    if (point->transform().childCount() > 0) {
        // A RoleEventBehaviour on the child gives the exact place and direction; without one the
        // child's own transform serves. A bed with no children leaves the sleeper where the walk
        // ended.
        engine::Transform& lying = *point->transform().GetChild(0);
        const auto* child = lying.gameObject().GetComponent<RoleEventBehaviour>();
        FaceAlong(*role, child ? child->Pos() : lying.position(),
                  child ? child->Orientation() : lying.forward());
    }
    StartPoses();
    restTimer.Dispose();
    // Decides when the sleep ends, kept apart from iDisposable, which SleepFinish disposes on its
    // own.
    restTimer = tool.After(RestSleepTime, [this] { SleepFinish(); });
    RoleTitleMgr::GetInstance().AddStateTitle(role, AddStateType::AddPhysical, 0, 100, RestSleepTime);
}

void Staff_Rest_Sleep_State::SleepFinish() {
    iDisposable.Dispose();
    ChangeState<Staff_Rest_Exit_State>();
}

// Undoes what Sleeping did, in reverse: the role goes back to the point beside the bed first, and
// only then is the agent enabled, so that walking resumes from where it arrived and not from the
// mattress. This works for a sleep cut short too, because the data still names the point after the
// lounge got it back.
void Staff_Rest_Sleep_State::Exit() {
    Patient_InHospital_SleepState::Exit();
    restTimer.Dispose();
    RoleBase* role = tool.Role();
    if (!role) return;
    if (RoleEventBehaviour* point = RestPointOf(*nurseAi))
        FaceAlong(*role, point->Pos(), point->Orientation());
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetNavMeshAgentEnabled(true);
    RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
}

// ---- Staff_Rest_Exit_State ---------------------------------------------------------------------

Staff_Rest_Exit_State::Staff_Rest_Exit_State(NurseAI& ai, std::function<void()> finishCallBack)
    : nurseAi(&ai), FinishCallBack(std::move(finishCallBack)) {}

// Finishes the rest first, then adds happiness and rolls for coins. Listeners therefore receive
// RoleGotoWork before RoleRestFinish.
void Staff_Rest_Exit_State::Enter() {
    StateBase::Enter();
    if (FinishCallBack) FinishCallBack();
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    const PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    // Base and bonus are added before rounding up, so 2 with a bonus of 0.3 gives 3.
    const auto happy = static_cast<int32_t>(
        std::ceil(static_cast<float>(config.RestAddComment) +
                  powerUps.GetDepartmentPowerUp(DepartmentType::Lounge, PowerUpType::StaffRestAddComment)));
    PlayerMgr::GetInstance().AddHappy(happy, DepartmentType::Lounge);
    RoleBase* role = nurseAi->GetRole();
    const int32_t money = RestCoin(CSUtils::RandomInt(0, 100));
    // A lost roll gives 0 and throws nothing; without a role there is no place to throw from.
    if (money >= 1 && role) {
        const engine::Vector3 at = role->transform().position();
        GameMgr::GetInstance().ThrowMoney(at, at, money);
    }
    SendWithRole(GameEvent::RoleRestFinish, role);
}

// Returns the coins for one draw, or 0 when the draw is above the probability. With a probability
// of 30, a draw of 30 still pays and 31 does not.
int32_t Staff_Rest_Exit_State::RestCoin(int32_t draw) {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    if (config.RestAddMoneyProbability < static_cast<float>(draw)) return 0;
    const auto money =
        static_cast<int32_t>(std::ceil(static_cast<float>(config.RestAddMoney) +
                                       PowerUpMgr::GetInstance().GetDepartmentPowerUp(
                                           DepartmentType::Lounge, PowerUpType::StaffRestAddMoney)));
    // A negative bonus larger than the base amount ends at 0 and never takes money away.
    return std::max(money, 0);
}
