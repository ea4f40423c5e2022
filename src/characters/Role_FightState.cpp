/*
 * Brings two paired characters together for a fight through nested sub-states: find, stroll,
 * approach, fight, exit. Sign-up with FightMgr comes first; a character already paired starts its
 * approach, while one without an opponent strolls until a StartFight event names it. The opponent
 * is read from the role's data whenever it is needed. Dead ends go through CallOff to the exit
 * sub-state, whose callback makes the character think again. Leaving the state also withdraws the
 * character from FightMgr.
 */
#include "characters/Role_FightState.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/FightMgr.h"
#include "patients/PatientAI.h"

namespace {

// Compares by ID, not by address. Two null roles don't count as the same, so an event without a
// role matches nobody.
bool IsSameRole(const RoleBase* a, const RoleBase* b) {
    return a && b && a->GetID() == b->GetID();
}

}  // namespace

// ---- Role_FightState ---------------------------------------------------------------------------

Role_FightState::Role_FightState(RoleAI& ai)
    : tool(*this, ai), roleAi(&ai), rootFightState(std::make_unique<FSMState>()) {
    rootFightState->UniRxAddObj(&ai.gameObject());
    // Four sub-states share this test, so each can ask whether the fight state still holds before
    // it acts. The exit one gets the finishing callback instead.
    auto isFight = [this] { return IsFightState(); };
    rootFightState->AddState(std::make_unique<Role_FightingState>(ai, isFight));
    rootFightState->AddState(std::make_unique<Role_FightStrollState>(ai, isFight));
    rootFightState->AddState(std::make_unique<Role_FindRoleFightState>(ai, isFight));
    rootFightState->AddState(std::make_unique<Role_MovingFightState>(ai, isFight));
    rootFightState->AddState(std::make_unique<Role_FightExitState>(ai, [this] { FightFinish(); }));
}

void Role_FightState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    EnterFight();
}

void Role_FightState::EnterFight() {
    FightMgr& fights = FightMgr::GetInstance();
    // Asked before sign-up, so a character turned away here isn't put on the list.
    if (!fights.IsCanFight()) {
        ChangeThink();
        return;
    }
    RoleBase* self = tool.Role();
    // The second to sign up is paired at once, before it listens: it finds itself paired.
    fights.AddFightList(self);
    tool.Listen(GameEvent::StartFight, [this](const RoleStateTool::Args& args) {
        OnStartFight(static_cast<int32_t>(GameEvent::StartFight), args);
    });
    // The find sub-state sorts out the two cases: the second of a pair goes on to the approach,
    // the first to strolling.
    rootFightState->ChangeState<Role_FindRoleFightState>();
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance(); points && self)
        points->QueueRemoveRole(*self);
}

void Role_FightState::OnStartFight(int32_t, const RoleStateTool::Args& param) {
    // The event names both fighters in its first two arguments. Listeners who are neither ignore
    // it, and a shorter list can't name a pair.
    if (param.size() < 2) return;
    RoleBase* self = tool.Role();
    if (IsSameRole(RoleArg(param, 0), self) || IsSameRole(RoleArg(param, 1), self)) ChangeMoving();
}

void Role_FightState::ChangeMoving() {
    // A patient that found itself paired may be approaching already. Entering again would restart
    // the timers and set the count of attempts back to 0.
    if (!rootFightState->IsCurrentState<Role_MovingFightState>())
        rootFightState->ChangeState<Role_MovingFightState>();
}

void Role_FightState::ChangeThink() {
    RoleAI* ai = tool.Ai();
    // A finish can be reported late, so nothing happens if the character is already thinking or is
    // no longer in the fight state.
    if (ai && !ai->IsThinkState() && IsFightState()) ai->ChangeThink();
}

void Role_FightState::FightFinish() {
    ChangeThink();
}

void Role_FightState::ExitFight() {
    // After a normal finish the exit sub-state is current already, and its callback needn't run
    // again.
    if (!rootFightState->IsCurrentState<Role_FightExitState>())
        rootFightState->ChangeState<Role_FightExitState>();
}

void Role_FightState::Exit() {
    tool.NewVisit();
    ExitFight();
    tool.Unlisten(GameEvent::StartFight);
    // A patient that leaves before it is paired no longer waits for an opponent; one that leaves
    // paired calls its fight off, or fighting would stay closed with the fight on record.
    FightMgr::GetInstance().RomeFightList(tool.Role());
    FightMgr::GetInstance().QuitFight(tool.Role());
    StateBase::Exit();
}

void Role_FightState::SetDebugInfo() {
    if (fsmState) rootFightState->DebugInfo = fsmState->DebugInfo;
}

// ---- sub-states --------------------------------------------------------------------------------

RoleBase* Role_FightSubState::Opponent() const {
    // Read afresh on each call, so callers see the present pairing and must allow for null.
    RoleBase* self = Self();
    return self && self->GetRoleData() ? self->GetRoleData()->FightRole() : nullptr;
}

bool Role_FightSubState::IsCanFight() const {
    RoleAI* ai = tool.Ai();
    return ai && ai->IsCanFight();
}

void Role_FightSubState::CallOff() {
    // Timers can call this late, so both levels are checked: the outer state may have ended, or
    // another sub-state may have taken over.
    if (IsFightState() && IsCurrentState()) ChangeState<Role_FightExitState>();
}

void Role_FindRoleFightState::Enter() {
    if (!IsFightState()) return;
    // Pairing is tested before the waiting list, so a patient who has an opponent goes to the
    // approach without a stroll.
    if (IsCanFight())
        ChangeState<Role_MovingFightState>();
    else if (FightMgr::GetInstance().IsHaveFightList(Self()))
        ChangeState<Role_FightStrollState>();
    else
        CallOff();  // paired at sign-up, and the opponent left before this patient took it in
}

void Role_FightStrollState::Enter() {
    tool.NewVisit();
    StartStroll();
}

void Role_FightStrollState::Exit() {
    tool.NewVisit();
}

void Role_FightStrollState::StartStroll() {
    // This runs again after each completed walk, and here the chain ends once the patient is
    // paired or the state is left.
    if (!IsFightState() || IsCanFight() || !tool.IsCurrent()) return;
    RoleEventBehaviour* point = RoleStateTool::RandomStrollPoint(fightStrollEventBehaviour.Get());
    if (!point) return;
    fightStrollEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
    RoleAI* ai = tool.Ai();
    ai->Move(point->Pos(), point->Orientation(),
             tool.OnWalkEnd([this](bool arrived) { MoveFinish(arrived); }), true, -1);
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

void Role_FightStrollState::MoveFinish(bool finish) {
    if (!finish) return;
    // Put off by a frame so the next walk doesn't start inside the end callback of the last.
    // Points reached at once would otherwise nest the calls deeper each time.
    tool.NextFrame([this] { StartStroll(); });
}

void Role_MovingFightState::Enter() {
    tool.NewVisit();
    if (IsCanFight())
        EnterMovingFight();
    else
        CallOff();
}

void Role_MovingFightState::EnterMovingFight() {
    Cancel();
    reAims = 0;
    // Aims anew on each tick because the opponent moves too, and a single walk would end where it
    // used to be.
    iDisposableFind = tool.Every(ReAimPeriod, [this] {
        RoleBase* self = Self();
        RoleBase* opponent = Opponent();
        // The time spent is the tick count times the period, and the count rises only if the first
        // two tests let the tick through. Were the period 0.5 s and the limit 10 s, tick 20 would
        // give 10 and go on, while tick 21 would give 10.5 and call the fight off.
        if (!IsCanFight() || !FightMgr::GetInstance().IsFighting(self) ||
            ++reAims * ReAimPeriod > MaxApproachSeconds) {
            CallOff();
            return;
        }
        if (!self || !opponent) return;
        RoleStateTool::WalkUpTo(*tool.Ai(), *self, *opponent, tool.IfArrived([this] { MoveFinish(true); }));
    });
    // A closer watch than the walk itself: the approach ends as soon as the two are less than 2
    // apart, so 1.9 starts the fight and 2.0 doesn't yet.
    iDisposableFindFinish = tool.Every(0.1, [this] {
        if (IsCanFight() && GetChatDistance() < 2) MoveFinish(true);
    });
}

float Role_MovingFightState::GetChatDistance() const {
    RoleBase* self = Self();
    RoleBase* opponent = Opponent();
    if (!self || !opponent) return -1;
    // Measured along the nav mesh, so two characters on either side of a wall count as far apart.
    return CSUtils::NavMeshDistance(self->transform().position(), opponent->transform().position());
}

void Role_MovingFightState::MoveFinish(bool finish) {
    if (!finish || !tool.IsCurrent()) return;
    RoleAI* ai = tool.Ai();
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    // Both timers stop at the first arrival; otherwise the distance check could ask for the fight
    // again 0.1 s later.
    Cancel();
    ChangeState<Role_FightingState>();
    // The distance check can end the approach while the walk is still running.
    ai->StopMove();
}

void Role_MovingFightState::Cancel() {
    iDisposableFind.Dispose();
    iDisposableFindFinish.Dispose();
}

void Role_MovingFightState::Exit() {
    tool.NewVisit();
    Cancel();
}

// The cast leaves patientAi null for a character that isn't a patient, and OnFightResult then
// skips the kill.
Role_FightingState::Role_FightingState(RoleAI& ai, Predicate isFightState)
    : Role_FightSubState(ai, std::move(isFightState)), patientAi(dynamic_cast<PatientAI*>(&ai)) {}

void Role_FightingState::Enter() {
    tool.NewVisit();
    if (!IsCanFight()) {
        CallOff();
        return;
    }
    // Both events are listened to before ReadyFight is called, so a result sent during that call
    // isn't missed.
    tool.Listen(GameEvent::FightFinish, [this](const RoleStateTool::Args& args) {
        OnFightFinish(static_cast<int32_t>(GameEvent::FightFinish), args);
    });
    tool.Listen(GameEvent::FightResult, [this](const RoleStateTool::Args& args) {
        OnFightResult(static_cast<int32_t>(GameEvent::FightResult), args);
    });
    EnterFighting();
}

void Role_FightingState::EnterFighting() {
    // Reports this fighter as in position; the outcome comes back through the FightResult event.
    FightMgr::GetInstance().ReadyFight(Self());
}

void Role_FightingState::OnFightFinish(int32_t, const RoleStateTool::Args&) {}

void Role_FightingState::OnFightResult(int32_t, const RoleStateTool::Args& param) {
    if (param.size() < 2) return;
    // The second argument names the loser, who is handed to OnKill and changes no sub-state here.
    // A fighter not named there goes on to the exit sub-state.
    if (IsSameRole(RoleArg(param, 1), Self())) {
        if (patientAi) patientAi->OnKill(false);
        return;
    }
    ChangeState<Role_FightExitState>();
}

void Role_FightingState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::FightFinish);
    tool.Unlisten(GameEvent::FightResult);
}

void Role_FightExitState::Enter() {
    // Reached after a won fight, a fight called off or the outer state's own Exit. The callback
    // ends in ChangeThink, whose checks decide whether the character still has to be sent back to
    // thinking.
    if (fightFinish) fightFinish();
}
