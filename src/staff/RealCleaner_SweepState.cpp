/*
 * Runs litter sweeping as a machine of small states nested inside one outer state. The outer state
 * picks the entry step from what the sweeper already holds; the inner states then change among
 * themselves, looping between walking to litter and sweeping it until none is left untaken. The
 * held piece and the broom live in RealCleanerData, so a sweep that was cut short can be resumed
 * at the right step. The inner exit state calls back to the outer SweepFinish, which sends the
 * sweeper to think.
 */
#include "staff/RealCleaner_SweepState.h"

#include <algorithm>

#include "characters/RoleAnimator.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/PowerUpType.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "staff/RealCleaner.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "tutorial/GuideMgr.h"

namespace {

// Walks the sweeper to a tool point drawn anew for this visit. With no tool point in the scene
// the tools change hands where it stands, so that it is never stuck holding or wanting them.
void WalkToToolPoint(RealCleanerAI& ai, RoleStateTool& tool, std::function<void()> arrived) {
    RoleEventBehaviour* point = ai.GetCleanerToolEventBehaviour();
    if (!point) {
        arrived();
        return;
    }
    // Cut short, the sweep is over: the held piece is let go as the sweep state is left.
    ai.Move(point->Pos(), point->Orientation(),
            tool.OnWalkEnd([&ai, arrived = std::move(arrived)](bool reached) {
                // A walk cut short makes the whole sweep give way to thinking, so the outer Exit
                // does the cleanup.
                if (reached)
                    arrived();
                else
                    ai.ChangeThink();
            }),
            true, 0);
    tool.StopWalkAfter();
    ai.SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

// Used after each finished piece and again when the whole sweep is left, so that a sweep
// interrupted halfway doesn't leave its title standing over the sweeper.
void RemoveSweepRing(RealCleanerAI& ai) {
    if (RoleBase* role = ai.GetRole()) RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
}

}  // namespace

RealCleaner_SweepState::RealCleaner_SweepState(RealCleanerAI& ai)
    : realCleanerAi(&ai), rootSweepState(std::make_unique<FSMState>()) {
    rootSweepState->UniRxAddObj(&ai.gameObject());
    // The exit state's callback captures this, which holds because the nested machine is owned by
    // this state and dies with it.
    rootSweepState->AddState(std::make_unique<RealCleaner_BackBesomState>(ai))
        .AddState(std::make_unique<RealCleaner_FindTrashState>(ai))
        .AddState(std::make_unique<RealCleaner_GetBesomState>(ai))
        .AddState(std::make_unique<RealCleaner_SweepExitState>(ai, [this] { SweepFinish(); }))
        .AddState(std::make_unique<RealCleaner_SweepingState>(ai));
}

// Claims or refreshes the piece first, then chooses by piece and broom. A piece without a broom
// means fetching tools; a piece with the broom skips the tool point; a broom alone is brought
// back; with neither there is nothing to do and the sweeper thinks again.
void RealCleaner_SweepState::Enter() {
    StateBase::Enter();
    RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    if (!data) return;
    data->UpdateTrashEventBehaviour();
    const bool piece = data->TrashItem() != nullptr;
    const bool besom = data->IsHaveBesom();
    if (piece && !besom)
        rootSweepState->ChangeState<RealCleaner_GetBesomState>();
    else if (piece)
        rootSweepState->ChangeState<RealCleaner_FindTrashState>();
    else if (besom)
        rootSweepState->ChangeState<RealCleaner_BackBesomState>();
    else
        SweepFinish();
}

// Frees the piece, then forces the nested machine to its end.
void RealCleaner_SweepState::Exit() {
    // The broom stays in hand: the next decision sends the sweeper back to sweep or return it.
    if (RealCleanerData* data = realCleanerAi->GetRealCleanerData()) data->CleanFinish();
    RemoveSweepRing(*realCleanerAi);
    // The nested exit must not send the sweeper to think while it is already changing state.
    leaving = true;
    // Changing the nested state runs the interrupted step's own Exit, which drops its timer and
    // restores the animator speed. A machine that already reached its exit state is not sent there
    // twice.
    if (!rootSweepState->IsCurrentState<RealCleaner_SweepExitState>())
        rootSweepState->ChangeState<RealCleaner_SweepExitState>();
    leaving = false;
    StateBase::Exit();
}

// Has two guards: leaving silences the nested callback while Exit runs, and IsCurrentState ignores
// a call that comes after another state took over.
void RealCleaner_SweepState::SweepFinish() {
    if (!leaving && IsCurrentState()) realCleanerAi->ChangeThink();
}

// ---- fetching the tools --------------------------------------------------------------------------

RealCleaner_GetBesomState::RealCleaner_GetBesomState(RealCleanerAI& ai)
    : tool(*this, ai), realCleanerAi(&ai) {}

// NewVisit on entry and on exit ties the walk and clip callbacks to a single visit, so one that
// ends late cannot move the machine on from a later state.
void RealCleaner_GetBesomState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    WalkToToolPoint(*realCleanerAi, tool, [this] { MoveFinish(); });
}

void RealCleaner_GetBesomState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// The broom is shown only when the take clip ends. Leaving during the clip therefore leaves the
// sweeper without it, and the next sweep starts by fetching it again.
void RealCleaner_GetBesomState::MoveFinish() {
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, tool.IfCurrent([this] {
        if (RealCleaner* sweeper = realCleanerAi->RealCleaner()) sweeper->ShowBesom(true);
        ChangeState<RealCleaner_FindTrashState>();
    }));
}

// ---- going to the litter -------------------------------------------------------------------------

RealCleaner_FindTrashState::RealCleaner_FindTrashState(RealCleanerAI& ai)
    : tool(*this, ai), realCleanerAi(&ai) {}

// Heads for a piece of litter, or picks the way out when there is none to walk to.
void RealCleaner_FindTrashState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    // A piece already held is kept; only without one is a new one claimed. A piece without a spot
    // falls through to the ending below.
    if (data && (data->TrashItem() || data->UpdateTrashEventBehaviour())) {
        if (RoleEventBehaviour* spot = data->CleanerTrashEventBehaviour()) {
            realCleanerAi->Move(spot->Pos(), spot->Orientation(), tool.OnWalkEnd([this](bool reached) {
                if (reached)
                    ChangeState<RealCleaner_SweepingState>();
                else
                    realCleanerAi->ChangeThink();
            }),
                                true, 0);
            tool.StopWalkAfter();
            realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
            return;
        }
    }
    // Without a broom there is nothing to return, so the walk to the tool point is left out.
    if (data && data->IsHaveBesom())
        ChangeState<RealCleaner_BackBesomState>();
    else
        ChangeState<RealCleaner_SweepExitState>();
}

void RealCleaner_FindTrashState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- sweeping a piece ----------------------------------------------------------------------------

RealCleaner_SweepingState::RealCleaner_SweepingState(RealCleanerAI& ai)
    : tool(*this, ai), realCleanerAi(&ai) {}

// The bonus shortens the sweep in percent, down to a floor: 0 gives 5.1 s, 25 gives 0.75 * 5.1 =
// 3.825 s, and 90 would give 0.51 s but is held at 1 s. The floor also keeps PlaybackSpeed from
// dividing by zero, capping it at 5.1.
float RealCleaner_SweepingState::SweepSeconds(float bonus) {
    return std::max((1.0f - bonus / 100.0f) * BaseSweepSeconds, MinSweepSeconds);
}

void RealCleaner_SweepingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // The tutorial's litter is for the player to tap.
    if (GuideMgr::GetInstance().IsCurrentGuideType(GuideType::CleanTrash)) {
        ChangeState<RealCleaner_BackBesomState>();
        return;
    }
    const RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    // With no piece left on arrival, SweepFinish goes straight to the next step without a timer or
    // a stamina cost.
    if (!data || !data->TrashItem()) {
        SweepFinish();
        return;
    }
    const float bonus = PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::ToolRoom,
                                                                       PowerUpType::AddCleanerSweepSpeed);
    const float seconds = SweepSeconds(bonus);
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Sweep, {});
    RoleBase* role = realCleanerAi->GetRole();
    // Clip, title and timer all follow the same bonus: at 25 percent the clip runs at 5.1 / 3.825,
    // about 1.33 times its normal speed.
    if (RoleAnimator* animator = role ? role->GetAnimator() : nullptr)
        animator->SetSpeed(PlaybackSpeed(bonus));
    RoleTitleMgr::GetInstance().AddCureTime(role, seconds);
    sweepTimer.Dispose();
    sweepTimer = tool.After(seconds, [this] { SweepFinish(); });
}

// The animator is shared with the states that follow, so its speed must return to 1 or their clips
// would run too fast.
void RealCleaner_SweepingState::Exit() {
    tool.NewVisit();
    sweepTimer.Dispose();
    RoleBase* role = realCleanerAi->GetRole();
    if (RoleAnimator* animator = role ? role->GetAnimator() : nullptr) animator->SetSpeed(1.0f);
    StateBase::Exit();
}

void RealCleaner_SweepingState::SweepFinish() {
    RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    if (!data) return;
    // A piece tapped away by the player meanwhile costs no stamina.
    if (TrashItem* piece = data->TrashItem()) {
        // Checked before Click, so that it tells whether the player got there first and not what
        // this call itself did.
        if (piece->gameObject().activeInHierarchy())
            realCleanerAi->SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_trash);
        piece->Click();
    }
    // The piece must be let go before the next step is chosen: RealCleaner_FindTrashState keeps a
    // held piece and would walk back to this one.
    data->CleanFinish();
    // Counts only litter no sweeper has taken; a piece another sweeper is heading for doesn't keep
    // this one out.
    if (TrashMgr::GetInstance().GetNoCleanerTrashCount() < 1)
        ChangeState<RealCleaner_BackBesomState>();
    else
        ChangeState<RealCleaner_FindTrashState>();
    RemoveSweepRing(*realCleanerAi);
}

// ---- bringing the tools back ---------------------------------------------------------------------

RealCleaner_BackBesomState::RealCleaner_BackBesomState(RealCleanerAI& ai)
    : tool(*this, ai), realCleanerAi(&ai) {}

void RealCleaner_BackBesomState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    WalkToToolPoint(*realCleanerAi, tool, [this] { MoveFinish(); });
}

void RealCleaner_BackBesomState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// Until the give-back clip ends the broom is still in hand, so a return cut short is taken up
// again by the next think.
void RealCleaner_BackBesomState::MoveFinish() {
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack, tool.IfCurrent([this] {
        if (RealCleaner* sweeper = realCleanerAi->RealCleaner()) sweeper->ShowBesom(false);
        ChangeState<RealCleaner_SweepExitState>();
    }));
}

// ---- the end -------------------------------------------------------------------------------------

void RealCleaner_SweepExitState::Enter() {
    // On a normal end the callback makes the sweeper think; when the outer Exit forced this state,
    // the leaving flag makes the same call do nothing.
    StateBase::Enter();
    if (FinishCallBack) FinishCallBack();
}
