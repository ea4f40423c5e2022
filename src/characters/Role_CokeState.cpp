/*
 * Runs a can-buying visit as a small state machine nested inside the character's own: buy, drink,
 * throw, exit, with a wait state for those not first in line. The parent picks the machine and
 * stores it in the role's data, where the sub-states read it back through CokeMachine. A sub-state
 * whose walk fails calls CokeFinish on the parent, which sends the character back to thinking. The
 * parent's Exit then leaves the line and clears the can, however far the visit got.
 */
#include "characters/Role_CokeState.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "patients/PatientAI.h"

namespace {

// A missing role gives nullptr just as missing data does, so callers test only the result.
RoleData* CokeData(RoleBase* role) {
    return role ? role->GetRoleData() : nullptr;
}

// The machine chosen in StartCoke, or null when the role, its data or the choice is missing.
// Because the choice is kept on the role, queueing, buying and leaving all refer to the same line.
RoleEventBehaviour* CokeMachine(RoleBase* role) {
    RoleData* data = CokeData(role);
    return data ? data->BuyCokeEventBehaviour() : nullptr;
}

// The can state, and the can in the hand shown to match it.
void SetCan(RoleBase* role, RoleCokeStateType state) {
    RoleData* data = CokeData(role);
    if (!data) return;
    // Stored before the animator is called: SetCokeShow is passed no state, so the new one must
    // already be in place.
    data->SetRoleCokeState(state);
    if (RoleAnimator* animator = role->GetAnimator()) animator->SetCokeShow();
}

}  // namespace

// ---- Role_CokeState ----------------------------------------------------------------------------

Role_CokeState::Role_CokeState(RoleAI& ai) : roleAi(&ai), rootCokeState(std::make_unique<FSMState>()) {
    rootCokeState->UniRxAddObj(&ai.gameObject());
    rootCokeState->AddState(std::make_unique<Role_Coke_BuyState>(ai, *this));
    rootCokeState->AddState(std::make_unique<Role_Coke_DrinkState>(ai, *this));
    // The buy, drink and throw sub-states hold the parent so they can give up after a failed walk.
    // The throw one also gets a callback for the normal end of a visit.
    rootCokeState->AddState(std::make_unique<Role_Coke_ThrowState>(ai, *this, [this] { CokeFinish(); }));
    rootCokeState->AddState(std::make_unique<Role_Coke_ExitState>(ai));
    rootCokeState->AddState(std::make_unique<Role_Coke_WaitState>(ai));
}

void Role_CokeState::Enter() {
    StateBase::Enter();
    StartCoke();
}

void Role_CokeState::StartCoke() {
    RoleBase* role = roleAi->GetRole();
    RoleTitleMgr::GetInstance().AddEmojiEvent(role, CokeEmoji);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* machine = points ? points->GetCokeEventMinCount() : nullptr;
    // Written even when no machine was found: the null replaces a machine left from an earlier
    // visit, so ExitCoke doesn't act on a line this visit never joined.
    if (RoleData* data = CokeData(role)) data->BuyCokeEventBehaviour(machine);
    if (!machine) {
        CokeFinish();
        return;
    }
    rootCokeState->ChangeState<Role_Coke_BuyState>();
}

void Role_CokeState::CokeFinish() {
    // A call that arrives after this state was left must not pull the character out of what it
    // does next.
    if (IsCurrentState()) roleAi->ChangeThink();
}

// A waiting character goes back to buying, which asks for its place again and walks there; one in
// the buy sub-state is re-aimed without a change of state. While drinking or throwing the call is
// ignored, since the place was given up at the purchase. The index goes unused because the queue
// itself is asked for the place.
void Role_CokeState::CallBuyCokeQueueIndex(int32_t /*index*/) {
    if (rootCokeState->IsCurrentState<Role_Coke_WaitState>())
        rootCokeState->ChangeState<Role_Coke_BuyState>();
    else if (rootCokeState->IsCurrentState<Role_Coke_BuyState>())
        rootCokeState->GetState<Role_Coke_BuyState>()->UpdatePos();
}

void Role_CokeState::Exit() {
    ExitCoke();
    StateBase::Exit();
}

// Runs after a finished visit as well as a broken one. After a finished one BuyCokeFinish has
// already left the line and ThrowFinish has cleared the can, so both steps are then repeated.
void Role_CokeState::ExitCoke() {
    rootCokeState->ChangeState<Role_Coke_ExitState>();
    RoleBase* role = roleAi->GetRole();
    SetCan(role, RoleCokeStateType::NoHave);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    // The machine is null here when StartCoke found none, so the queue call has to accept that.
    if (points && role) points->QueueRemoveRole(CokeMachine(role), *role);
}

void Role_CokeState::CallQueueIndex() {
    // The cast gives null for a character that isn't a patient, and that null is passed on.
    RoleStateTool::PatientQueueCall(dynamic_cast<PatientAI*>(roleAi));
}

void Role_CokeState::SetDebugInfo() {
    if (fsmState) rootCokeState->DebugInfo = fsmState->DebugInfo;
}

// ---- buying ------------------------------------------------------------------------------------

Role_Coke_BuyState::Role_Coke_BuyState(RoleAI& ai, Role_CokeState& parent)
    : tool(*this, ai), roleAi(&ai), coke(&parent) {}

void Role_Coke_BuyState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    GotoBuy();
}

void Role_Coke_BuyState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// Serves the first approach and each later move up the line. QueueAddRole is therefore also called
// for a role already queued, and its result is the spot to walk to now.
void Role_Coke_BuyState::GotoBuy() {
    RoleBase* role = tool.Role();
    RoleEventBehaviour* machine = CokeMachine(role);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!machine || !points) {
        // With no machine or no scene points there is no line to join, so the visit is given up
        // instead of stalling in this sub-state.
        coke->CokeFinish();
        return;
    }
    const engine::Vector3 spot = points->QueueAddRole(*machine, *role);
    roleAi->Move(spot, machine->Orientation(), tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }),
                 true, -1);
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_Coke_BuyState::UpdatePos() {
    GotoBuy();
}

void Role_Coke_BuyState::MoveFinish(bool finish) {
    // A walk cut off short ends the visit, which gives up the place in line.
    if (!finish) {
        coke->CokeFinish();
        return;
    }
    RoleBase* role = tool.Role();
    RoleEventBehaviour* machine = CokeMachine(role);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!machine || !points) return;
    // The place is checked on arrival because the line may have moved during the walk. Index 0 is
    // the head: it goes on to the buying clip, while index 2, say, goes to the wait sub-state.
    if (points->GetRoleIndex(*machine, *role) != 0) {
        ChangeCokeWait();
        return;
    }
    // The purchase happens at the end of the clip, not on arrival, so a visit interrupted during
    // it gives neither can nor income.
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_BuyCoke, tool.IfCurrent([this] { BuyCokeFinish(); }));
}

void Role_Coke_BuyState::ChangeCokeWait() {
    RoleBase* role = tool.Role();
    FSMState* machine = GetFSMState();
    if (!machine) return;
    // The machine is handed over before the change of state, because StartWait reads it to turn
    // the character.
    machine->GetState<Role_Coke_WaitState>()->SetWaitEventBehaviour(CokeMachine(role));
    machine->ChangeState<Role_Coke_WaitState>();
}

void Role_Coke_BuyState::ChangeCokeDrink() {
    ChangeState<Role_Coke_DrinkState>();
}

void Role_Coke_BuyState::BuyCokeFinish() {
    RoleBase* role = tool.Role();
    if (!role) return;
    // The place is given up as soon as the can is bought, so the line can move on while this
    // character drinks.
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
        points->QueueRemoveRole(CokeMachine(role), *role);
    SetCan(role, RoleCokeStateType::Have);
    ChangeCokeDrink();
    // The bonus is added to the base income, not multiplied, and the sum is cut to a whole number
    // when thrown: a base of 10 with a bonus of 2.5 makes 12.5 and pays 12.
    const float income = static_cast<float>(Config::GlobalConfig::getInstace().Machine_income) +
                         PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::DeanOffice,
                                                                        PowerUpType::AddMachinePay);
    const engine::Vector3 at = role->transform().position();
    GameMgr::GetInstance().ThrowMoney(at, at, static_cast<int32_t>(income));
}

// ---- waiting in line ---------------------------------------------------------------------------

Role_Coke_WaitState::Role_Coke_WaitState(RoleAI& ai) : Patient_WaitState(ai) {}

// The machine's line tells no clinic about its places.
void Role_Coke_WaitState::StartWait() {
    RoleBase* role = tool.Role();
    RoleEventBehaviour* machine = waitEventBehaviour.Get();
    SetWaitAni();
    // Faces along the same orientation that GotoBuy gives the walk. Without a machine the
    // character keeps its facing and still waits.
    if (role && machine) role->transform().SetRotation(engine::math::LookRotation(machine->Orientation()));
    // The count goes on from where the last wait left it: only impatience resets it.
    StartWaitTime();
}

void Role_Coke_WaitState::SetWaitAni() {
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

void Role_Coke_WaitState::PlayImpatient(float /*time*/) {
    // Reset ahead of the early returns, so an attempt that comes to nothing also waits a full
    // period before the next.
    waitTime = 0;
    RoleBase* role = tool.Role();
    RoleEventBehaviour* machine = waitEventBehaviour.Get();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!role || !machine || !points) return;
    // Covers a move up the line that wasn't announced: a character found at the head goes back to
    // buying instead of showing impatience.
    if (points->GetRoleIndex(*machine, *role) == 0) {
        ChangeState<Role_Coke_BuyState>();
        return;
    }
    // One random pick drives both the clip and the emoji, so the two match.
    const RoleAnimatorState animation = GetRandomAnimator();
    RoleAi->SetRoleAnimatorState(animation, tool.IfCurrent([this] { PlayImpatientFinish(); }));
    PlayEmoji(animation);
}

void Role_Coke_WaitState::PlayImpatientFinish() {
    // The next period counts from the end of the clip, not its start. With the 4 s period, a 2 s
    // clip puts about 6 s between two starts.
    waitTime = 0;
    if (IsCurrentState()) SetWaitAni();
}

// ---- drinking ----------------------------------------------------------------------------------

Role_Coke_DrinkState::Role_Coke_DrinkState(RoleAI& ai, Role_CokeState& parent)
    : tool(*this, ai), RoleAi(&ai), coke(&parent) {}

void Role_Coke_DrinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* seat =
        points ? points->GetRandomSceneEventPos(SceneEventType::PublicSit, nullptr, -1) : nullptr;
    // Stored even when null, so a seat from an earlier visit isn't kept.
    drinkBehaviour = engine::Ref<RoleEventBehaviour>(seat);
    // Nowhere to sit: the can is drunk where the character stands.
    if (!seat) {
        MoveFinish(true);
        return;
    }
    // The last argument is random, from 1.3 to 5.0, where the walks to the machine and the bin
    // pass a fixed -1. Characters sent to the same seat thus don't all get the same walk.
    RoleAi->Move(seat->Pos(), seat->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), false,
                 CSUtils::RandomFloat(1.3f, 5.0f));
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_Coke_DrinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Role_Coke_DrinkState::MoveFinish(bool finish) {
    if (!finish) {
        coke->CokeFinish();
        return;
    }
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Drink, tool.IfCurrent([this] { DrinkCokeFinish(); }));
}

void Role_Coke_DrinkState::DrinkCokeFinish() {
    // Drunk, not NoHave: the character still has the empty can until ThrowFinish clears it.
    SetCan(tool.Role(), RoleCokeStateType::Drunk);
    ChangeState<Role_Coke_ThrowState>();
}

// ---- throwing the can away ---------------------------------------------------------------------

Role_Coke_ThrowState::Role_Coke_ThrowState(RoleAI& ai, Role_CokeState& parent, std::function<void()> finish)
    : tool(*this, ai), RoleAi(&ai), coke(&parent), ThrowCokeFinish(std::move(finish)) {}

void Role_Coke_ThrowState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* bin =
        points ? points->GetRandomSceneEventPos(SceneEventType::TrashBox, nullptr, -1) : nullptr;
    throwBehaviour = engine::Ref<RoleEventBehaviour>(bin);
    // No bin anywhere: the can is thrown away where the character stands.
    if (!bin) {
        MoveFinish(true);
        return;
    }
    RoleAi->Move(bin->Pos(), bin->Orientation(),
                 tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_Coke_ThrowState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Role_Coke_ThrowState::MoveFinish(bool finish) {
    if (!finish) {
        coke->CokeFinish();
        return;
    }
    // Only a visit still under way ends with the event: one interrupted raises none.
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ThrowCoke, tool.IfCurrent([this] { ThrowFinish(); }));
}

void Role_Coke_ThrowState::ThrowFinish() {
    SetCan(tool.Role(), RoleCokeStateType::NoHave);
    ChangeState<Role_Coke_ExitState>();
    // Called after the can is cleared and the exit sub-state requested, because it makes the
    // character think again and so leaves the whole state. A visit given up through CokeFinish
    // bypasses this method, hence raises no event.
    if (ThrowCokeFinish) ThrowCokeFinish();
    QEventSystem::SendEvent(GameEvent::FinishDrinkCoKe);
}
