/*
 * Runs the emergency treatment as a state machine nested in one state of the nurse's AI. The think
 * state chooses the next step: fetch a tool, treat at the bed, or exit. After a treatment she
 * returns the tool and thinks again, so one run can serve several patients. CasualtyMgr knows
 * which patient is hers, and the steps ask it instead of handing the patient on. Walks, animations
 * and the treatment timer continue through callbacks that RoleStateTool wraps for the current
 * visit.
 */
#include "staff/CasualtyNurse_CureState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "staff/CasualtyMgr.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAI.h"

namespace {

// Null when the scene has no targets or no such point; both callers then do their work on the spot
// instead of walking.
RoleEventBehaviour* CasualtyToolPoint() {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    return points ? points->GetRandomSceneEventPos(SceneEventType::CasualtyNurseFind, nullptr, -1) : nullptr;
}

// With the injector she walks its own walk; otherwise she runs.
RoleAnimatorState CasualtyToolWalk(const CasualtyNurse* nurse) {
    return nurse && nurse->IsHaveInjector() ? RoleAnimatorState::Ani_Move : RoleAnimatorState::Ani_Run;
}

}  // namespace

// ---- CasualtyNurse_CureState ---------------------------------------------------------------------

CasualtyNurse_CureState::CasualtyNurse_CureState(CasualtyNurseAI& ai)
    : casualtyNurseAi(&ai), rootCureState(std::make_unique<FSMState>()) {
    rootCureState->UniRxAddObj(&ai.gameObject());
    rootCureState->AddState(std::make_unique<CasualtyNurse_Cure_BackToolState>(ai))
        .AddState(std::make_unique<CasualtyNurse_Cure_ExitState>(ai, [this] { CureFinish(); }))
        .AddState(std::make_unique<CasualtyNurse_Cure_CureingState>(ai))
        .AddState(std::make_unique<CasualtyNurse_Cure_GetToToolState>(ai))
        .AddState(std::make_unique<CasualtyNurse_Cure_ThinkState>(ai));
}

void CasualtyNurse_CureState::Enter() {
    StateBase::Enter();
    // Each run starts with thinking, whatever the last one was doing. A nurse who was interrupted
    // with a tool in hand and still has her patient goes straight to the bed.
    rootCureState->ChangeState<CasualtyNurse_Cure_ThinkState>();
}

void CasualtyNurse_CureState::Exit() {
    StateBase::Exit();
    // When the AI leaves this state in the middle of a step, the change makes that step run its
    // own Exit, which drops its timer and ring. After a normal end the exit state is already
    // current.
    if (!rootCureState->IsCurrentState<CasualtyNurse_Cure_ExitState>())
        rootCureState->ChangeState<CasualtyNurse_Cure_ExitState>();
}

void CasualtyNurse_CureState::CureFinish() {
    // Reached both when a run ends by itself and when Exit forces the nested exit state. Only a
    // state that is still current may send the AI back to thinking.
    if (IsCurrentState()) casualtyNurseAi->ChangeThink();
}

// ---- CasualtyNurse_Cure_ThinkState ---------------------------------------------------------------

CasualtyNurse_Cure_ThinkState::CasualtyNurse_Cure_ThinkState(CasualtyNurseAI& ai) : nurseAi(&ai) {}

void CasualtyNurse_Cure_ThinkState::Enter() {
    StateBase::Enter();
    // A patient already bound to her comes first; asking for a new one before this check could
    // bind her to two.
    if (ThinkCure()) return;
    CasualtyMgr& beds = CasualtyMgr::GetInstance();
    if (beds.IsHaveWaitNurse()) {
        beds.StartCure(nurseAi->GetCasualtyNurse());
        // Asked again because StartCure reports no result. With one bed at WaitNurse and no
        // patient of her own, the first check fails, StartCure binds her, and this one sends her
        // for a tool.
        if (ThinkCure()) return;
    }
    ChangeState<CasualtyNurse_Cure_ExitState>();
}

bool CasualtyNurse_Cure_ThinkState::ThinkCure() {
    const CasualtyNurse* nurse = nurseAi->GetCasualtyNurse();
    // A null nurse has no patient either, so the pointer can be used below this line.
    if (!CasualtyMgr::GetInstance().NurseHavePatient(nurse)) return false;
    if (nurse->IsHaveTool())
        ChangeState<CasualtyNurse_Cure_CureingState>();
    else
        ChangeState<CasualtyNurse_Cure_GetToToolState>();
    return true;
}

// ---- CasualtyNurse_Cure_ExitState ----------------------------------------------------------------

CasualtyNurse_Cure_ExitState::CasualtyNurse_Cure_ExitState(CasualtyNurseAI& ai, std::function<void()> finish)
    : nurseAi(&ai), FinishCallBack(std::move(finish)) {}

void CasualtyNurse_Cure_ExitState::Enter() {
    StateBase::Enter();
    if (FinishCallBack) FinishCallBack();
}

// ---- CasualtyNurse_Cure_GetToToolState -----------------------------------------------------------

CasualtyNurse_Cure_GetToToolState::CasualtyNurse_Cure_GetToToolState(CasualtyNurseAI& ai)
    : tool(*this, ai), nurseAi(&ai) {}

void CasualtyNurse_Cure_GetToToolState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* point = CasualtyToolPoint();
    if (!point) {
        // A room without a tool point: she takes the tool where she stands.
        Take();
        return;
    }
    nurseAi->Move(point->Pos(), point->Orientation(), tool.IfArrived([this] { Take(); }), true, 0);
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
}

void CasualtyNurse_Cure_GetToToolState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void CasualtyNurse_Cure_GetToToolState::Take() {
    // The tool changes hands in the animation's callback, not on arrival at the point.
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Take, tool.IfCurrent([this] { TakeTool(); }));
}

void CasualtyNurse_Cure_GetToToolState::TakeTool() {
    CasualtyNurse* nurse = nurseAi->GetCasualtyNurse();
    if (!nurse) return;
    // The tool is drawn at random on each fetch; the patient has no say in it.
    if (IsICDDraw(CSUtils::RandomInt(0, 100))) {
        nurse->ShowICDObj(true);
    } else {
        nurse->ShowInjector(true);
        // Without a stored state IsHaveInjector would stay false, and OnBed would treat with the
        // defibrillator's clip.
        nurse->SetInjectorState(InjectorState::IDLE, {});
    }
    // Comes after the tool is in hand, because the animator picks the injector's idle clip only
    // when she holds it.
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    ChangeState<CasualtyNurse_Cure_CureingState>();
}

// ---- CasualtyNurse_Cure_CureingState -------------------------------------------------------------

CasualtyNurse_Cure_CureingState::CasualtyNurse_Cure_CureingState(CasualtyNurseAI& ai)
    : tool(*this, ai), nurseAi(&ai) {}

// The power-up is added to the configured seconds, so one that shortens the treatment has to be
// negative: 10 with -2 gives 8.
float CasualtyNurse_Cure_CureingState::CureTime() {
    return static_cast<float>(Config::GlobalConfig::getInstace().Emer_cure_cd) +
           PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Casualty,
                                                          PowerUpType::AddCasualtyCureSpeed);
}

void CasualtyNurse_Cure_CureingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ringShown = false;
    CasualtyNurse* nurse = nurseAi->GetCasualtyNurse();
    // Also marks the treatment as under way, so the entry is at CureIng from the start of her
    // walk.
    RoleEventBehaviour* bed = CasualtyMgr::GetInstance().GerNurseCureEvent(nurse);
    if (!bed) {
        ChangeState<CasualtyNurse_Cure_ThinkState>();
        return;
    }
    // The bed's second marker is where the nurse stands to treat.
    const engine::Transform& bedAt = bed->transform();
    // A bed with fewer than two children has no such marker; she then goes to the bed's own
    // position and orientation.
    const engine::Transform* marker = bedAt.childCount() > 1 ? bedAt.children()[1] : nullptr;
    const engine::Vector3 at = marker ? marker->position() : bed->Pos();
    const engine::Vector3 facing = marker ? marker->forward() : bed->Orientation();
    nurseAi->Move(at, facing, tool.IfArrived([this] { OnBed(); }), true, 0);
    nurseAi->SetRoleAnimatorState(CasualtyToolWalk(nurse), {});
}

void CasualtyNurse_Cure_CureingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    // A treatment broken off midway must not finish later, so its timer goes along with the visit.
    cureTimer.Dispose();
    // The ring exists only once OnBed has run; leaving during the walk must not remove a title
    // this visit did not add.
    if (ringShown)
        if (RoleBase* role = tool.Role()) RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    ringShown = false;
}

void CasualtyNurse_Cure_CureingState::OnBed() {
    CasualtyNurse* nurse = nurseAi->GetCasualtyNurse();
    if (!nurse) return;
    if (nurse->IsHaveInjector()) {
        // The injection's clip reports the pricks that make the patient shake.
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Cure, {});
    } else {
        nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_CureICD, {});
        // The defibrillator's shake is sent once from here, while the injection's shakes come from
        // the clip's events through AnimatorCall.
        CasualtyMgr::GetInstance().NurseCureTremble(nurse, CasualtyCureType::ICD);
    }
    // Read once, so that the timer and the ring over her head run for the same time.
    const float seconds = CureTime();
    cureTimer.Dispose();
    cureTimer = tool.After(seconds, [this] { CureEnd(); });
    RoleTitleMgr::GetInstance().AddCureTime(nurse, seconds);
    ringShown = true;
}

void CasualtyNurse_Cure_CureingState::CureEnd() {
    CasualtyNurse* nurse = nurseAi->GetCasualtyNurse();
    if (!nurse) return;
    // Empty still counts as holding the injector, so she walks back with the injector's clip and
    // the tool stays in hand until GiveBack.
    if (nurse->IsHaveInjector()) nurse->SetInjectorState(InjectorState::Empty, {});
    // Reported before the walk to the tool point, so the patient does not have to wait until the
    // tool is back.
    CasualtyMgr::GetInstance().NurseCureFinish(nurse);
    ChangeState<CasualtyNurse_Cure_BackToolState>();
}

// ---- CasualtyNurse_Cure_BackToolState ------------------------------------------------------------

CasualtyNurse_Cure_BackToolState::CasualtyNurse_Cure_BackToolState(CasualtyNurseAI& ai)
    : tool(*this, ai), nurseAi(&ai) {}

void CasualtyNurse_Cure_BackToolState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* point = CasualtyToolPoint();
    if (!point) {
        GiveBack();
        return;
    }
    nurseAi->Move(point->Pos(), point->Orientation(), tool.IfArrived([this] { GiveBack(); }), true, 0);
    nurseAi->SetRoleAnimatorState(CasualtyToolWalk(nurseAi->GetCasualtyNurse()), {});
}

void CasualtyNurse_Cure_BackToolState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void CasualtyNurse_Cure_BackToolState::GiveBack() {
    nurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_GiveBack, tool.IfCurrent([this] {
        if (CasualtyNurse* nurse = nurseAi->GetCasualtyNurse()) {
            // Neither call needs to know which tool she has: for the one she lacks, it only clears
            // the mark in her data.
            nurse->ShowInjector(false);
            nurse->ShowICDObj(false);
        }
        // Her hands are empty now, so if thinking finds another patient she fetches a fresh tool
        // first; otherwise the run ends.
        ChangeState<CasualtyNurse_Cure_ThinkState>();
    }));
}
