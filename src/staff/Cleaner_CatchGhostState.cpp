/*
 * Runs a ghost hunt as a machine nested in the handyman's own. Its think state is the hub: it
 * looks at the ghosts, the chosen target and the vacuum, then picks the next step, and each step
 * returns to it when done. A chase turns into a catch only through the StartCatchGhost event, and
 * the catch leads back to think for the next ghost. When nothing is left to hunt, the vacuum goes
 * back first and the exit state's callback returns him to the outer think.
 */
#include "staff/Cleaner_CatchGhostState.h"

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "data/GlobalConfig.h"
#include "engine/time/Tweens.h"
#include "incidents/Ghost.h"
#include "incidents/GhostMgr.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"
#include "staff/CleanerNavMeshAgent.h"

// The two target accessors are defined here, where Ghost is a complete type; the data header only
// declares it.
Ghost* CleanerData::TargetGhost() const {
    return targetGhost.Get();
}

void CleanerData::TargetGhost(Ghost* ghost) {
    targetGhost = engine::Ref<Ghost>(ghost);
}

namespace {

// Null when the brain, the handyman or his data is missing, so one test of the result covers all
// three.
CleanerData* HuntData(const CleanerAI* ai) {
    Cleaner* self = ai ? ai->Cleaner() : nullptr;
    return self ? self->CleanerData() : nullptr;
}

}  // namespace

// ---- the hunt ---------------------------------------------------------------------------------

Cleaner_CatchGhostState::Cleaner_CatchGhostState(CleanerAI& ai)
    : tool(*this, ai), rootCatchState(std::make_unique<FSMState>()), cleanerAi(&ai) {
    // The nested states are built once and reused by each hunt, so what they keep from an earlier
    // visit must be reset on entry or exit.
    rootCatchState->UniRxAddObj(&ai.gameObject());
    rootCatchState->AddState(std::make_unique<Cleaner_BackVacuumState>(ai))
        .AddState(std::make_unique<Cleaner_CatchGhostExitState>([this] { CatchGhostFinish(); }))
        .AddState(std::make_unique<Cleaner_FindGhostState>(ai))
        .AddState(std::make_unique<Cleaner_GetVacuumState>(ai))
        .AddState(std::make_unique<Cleaner_TraceGhostState>(ai))
        .AddState(std::make_unique<Cleaner_CatchGhostThinkState>(ai))
        .AddState(std::make_unique<Cleaner_CatchingState>(ai));
}

void Cleaner_CatchGhostState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    rootCatchState->ChangeState<Cleaner_CatchGhostThinkState>();
    tool.Listen(GameEvent::StartCatchGhost,
                [this](const RoleStateTool::Args& args) { OnStartCatchGhost(args); });
    if (Cleaner* self = cleanerAi->Cleaner())
        if (CleanerNavMeshAgent* walk = self->CleanerNavMeshAgent()) {
            walk->EndTapBurst();
            walk->CatchGhostSpeed();
        }
}

void Cleaner_CatchGhostState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::StartCatchGhost);
    // Ends the nested state at once: a chase stops its timer and walk, a catch its turn and suction.
    if (!rootCatchState->IsCurrentState<Cleaner_CatchGhostExitState>())
        rootCatchState->ChangeState<Cleaner_CatchGhostExitState>();
    // However the hunt ends, the raised speed is dropped and the manager is told that he gives up
    // his ghost.
    if (Cleaner* self = cleanerAi->Cleaner()) {
        if (CleanerNavMeshAgent* walk = self->CleanerNavMeshAgent()) walk->DefaultSpeedMaking();
        GhostMgr::GetInstance().CleanerCancelCaughtGhost(self);
    }
    StateBase::Exit();
}

bool Cleaner_CatchGhostState::IsCanCatchGhost() const {
    return rootCatchState->IsCurrentState<Cleaner_TraceGhostState>();
}

void Cleaner_CatchGhostState::CatchGhostFinish() {
    // The exit state runs this both when the hunt is done and when Exit forces the nested machine
    // there. Only a hunt that is still the outer machine's current state may ask for a new think;
    // otherwise it would override the state he is changing to.
    if (IsCurrentState()) cleanerAi->ChangeThink();
}

void Cleaner_CatchGhostState::OnStartCatchGhost(const RoleStateTool::Args& args) {
    const RoleBase* by = RoleArg(args, 0);
    const Cleaner* self = cleanerAi->Cleaner();
    // The event reaches every handyman on a hunt; the first argument names the one it is meant
    // for, matched by ID.
    if (!by || !self || by->GetID() != self->GetID()) return;
    Cleaner_CatchingState* catching = rootCatchState->GetState<Cleaner_CatchingState>();
    // The target is set before the switch because the catching state reads it on entry. An
    // argument that is not a ghost becomes null, and the catch then plays without the turn.
    catching->SetTargetCatchGhost(dynamic_cast<Ghost*>(RoleArg(args, 1)));
    rootCatchState->ChangeState<Cleaner_CatchingState>();
}

// ---- think and claim --------------------------------------------------------------------------

void Cleaner_CatchGhostThinkState::Enter() {
    StateBase::Enter();
    const Cleaner* self = cleanerAi->Cleaner();
    const CleanerData* data = HuntData(cleanerAi);
    if (!self || !data) return;
    const GhostMgr& ghosts = GhostMgr::GetInstance();
    const bool hasGhost = ghosts.GhostActive(self);
    // No ghost of his own and none free: with the vacuum in hand he takes it back, which leads to
    // think again, and this time to the exit.
    if (!hasGhost && !ghosts.IsNoCleanerCaughtGhost()) {
        if (data->IsHaveVacuum())
            ChangeState<Cleaner_BackVacuumState>();
        else
            ChangeState<Cleaner_CatchGhostExitState>();
    } else if (!data->TargetGhost()) {
        ChangeState<Cleaner_FindGhostState>();
    } else if (hasGhost) {
        if (data->IsHaveVacuum())
            ChangeState<Cleaner_TraceGhostState>();
        else
            ChangeState<Cleaner_GetVacuumState>();
    } else {
        // The target is left over from an earlier hunt, since a hunt's end does not clear it. He
        // has no active ghost but one is free, so a new target is chosen.
        ChangeState<Cleaner_FindGhostState>();
    }
}

void Cleaner_FindGhostState::Enter() {
    StateBase::Enter();
    Cleaner* self = cleanerAi->Cleaner();
    CleanerData* data = HuntData(cleanerAi);
    if (!self || !data) return;
    // The old target is dropped before the manager is asked, so think sees only the new answer,
    // even if it is null.
    data->TargetGhost(nullptr);
    data->TargetGhost(GhostMgr::GetInstance().GetNoCleanerCaughtGhost(self));
    ChangeState<Cleaner_CatchGhostThinkState>();
}

// ---- the vacuum, fetched and taken back -------------------------------------------------------

void Cleaner_GetVacuumState::MoveFinish(bool arrived) {
    if (!arrived) return;
    CleanerAI* ai = cleanerAi;
    // The vacuum appears when the take animation calls back, and before the think: ShowVacuum sets
    // the flag by which think chooses between chasing and fetching. In the other order he would be
    // sent to fetch it again.
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, tool.IfCurrent([this, ai] {
        if (Cleaner* self = ai->Cleaner()) self->ShowVacuum(true);
        ChangeState<Cleaner_CatchGhostThinkState>();
    }));
}

void Cleaner_BackVacuumState::MoveFinish(bool arrived) {
    if (!arrived) return;
    CleanerAI* ai = cleanerAi;
    // Hiding the vacuum clears its flag before think runs. With still no ghost he then leaves the
    // hunt; if one turned up on the way back, he goes to fetch the vacuum again.
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack, tool.IfCurrent([this, ai] {
        if (Cleaner* self = ai->Cleaner()) self->ShowVacuum(false);
        ChangeState<Cleaner_CatchGhostThinkState>();
    }));
}

// ---- the chase --------------------------------------------------------------------------------

Cleaner_TraceGhostState::Cleaner_TraceGhostState(CleanerAI& ai) : tool(*this, ai), CleanerAi(&ai) {}

void Cleaner_TraceGhostState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    TraceStep();
    // The first step may find the ghost already gone and change state; a timer started after that
    // would belong to a chase that is over.
    if (!IsCurrentState()) return;
    iDisposable.Dispose();
    iDisposable = tool.Every(CSUtils::randomFloat(MinPeriod, MaxPeriod), [this] { TraceStep(); });
}

// Aims the walk at the ghost's present position. The timer and the arrival callback both repeat
// it, so he follows a moving ghost and does not stop where it used to be.
void Cleaner_TraceGhostState::TraceStep() {
    const Cleaner* self = CleanerAi->Cleaner();
    const CleanerData* data = HuntData(CleanerAi);
    Ghost* ghost = data ? data->TargetGhost() : nullptr;
    // A target implies data, and data implies a handyman, so self is not null inside this branch.
    if (ghost && GhostMgr::GetInstance().GhostActive(self)) {
        CleanerAi->Move(ghost->transform().position(), self->transform().forward(),
                        tool.IfArrived([this] { TraceStep(); }), false, -1);
        CleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
        return;
    }
    iDisposable.Dispose();
    if (IsCurrentState()) ChangeState<Cleaner_CatchGhostThinkState>();
}

void Cleaner_TraceGhostState::Exit() {
    tool.NewVisit();
    iDisposable.Dispose();
    // Without this he would keep walking towards the ghost's last position after the chase had
    // ended.
    CleanerAi->StopMove();
    StateBase::Exit();
}

// ---- the catch --------------------------------------------------------------------------------

Cleaner_CatchingState::Cleaner_CatchingState(CleanerAI& ai) : tool(*this, ai), cleanerAi(&ai) {}

Cleaner_CatchingState& Cleaner_CatchingState::SetTargetCatchGhost(Ghost* ghost) {
    targetCatchGhost = engine::Ref<Ghost>(ghost);
    return *this;
}

Ghost* Cleaner_CatchingState::TargetCatchGhost() const {
    return targetCatchGhost.Get();
}

void Cleaner_CatchingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Cleaner* self = cleanerAi->Cleaner();
    if (!self) return;
    cleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_CatchGhost,
                                    tool.IfCurrent([this] { CatchFinish(); }));
    self->ShowVacuumEffect(true);
    // A turn left from an earlier catch would compete with the new one over his rotation.
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = {};
    if (const Ghost* ghost = targetCatchGhost.Get())
        tweener = engine::tweens::LookAt(self->transform(), ghost->transform().position(), TurnSeconds);
}

void Cleaner_CatchingState::CatchFinish() {
    // The catch animation is set again without a callback, so CatchFinish does not run a second
    // time during the pause. The stamina cost is taken only after AfterSecondCatch; a catch broken
    // off before then costs nothing.
    cleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_CatchGhost, {});
    afterCatch.Dispose();
    afterCatch = tool.After(AfterSecondCatch, [this] {
        // A handyman never rests from here: only his think sends him to the lounge.
        if (!cleanerAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_ghost))
            ChangeState<Cleaner_CatchGhostThinkState>();
    });
}

void Cleaner_CatchingState::Exit() {
    tool.NewVisit();
    // A catch can be broken off in the middle, so the pending pause, the turn and the suction are
    // all ended here and not in CatchFinish.
    afterCatch.Dispose();
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = {};
    if (Cleaner* self = cleanerAi->Cleaner()) self->ShowVacuumEffect(false);
    StateBase::Exit();
}

void Cleaner_CatchGhostExitState::Enter() {
    StateBase::Enter();
    // Entering this state is what reports the end of the hunt; an empty callback is skipped.
    if (FinishCallBack) FinishCallBack();
}
