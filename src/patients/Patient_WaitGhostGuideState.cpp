/*
 * Holds the patient until the tutorial lets it go, by two routes that both end in GoToCure: the
 * release event and a repeating check of the tutorial's step. Leaving the state ends both.
 */
#include "patients/Patient_WaitGhostGuideState.h"

#include "characters/RoleAnimatorState.h"
#include "core/GameEvent.h"
#include "patients/PatientAI.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

Patient_WaitGhostGuideState::Patient_WaitGhostGuideState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_WaitGhostGuideState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    tool.Listen(GameEvent::GuideGhostWaitFinish, [this](const RoleStateTool::Args&) {
        if (tool.IsCurrent()) GoToCure();
    });
    IsCurrentGuideFinish();
    // The check just made may already have sent the patient on, and a poll started then would
    // begin after the state was left.
    if (tool.IsCurrent()) idiDisposable = tool.Every(PollSeconds, [this] { IsCurrentGuideFinish(); });
}

void Patient_WaitGhostGuideState::IsCurrentGuideFinish() {
    if (!tool.IsCurrent()) return;
    const GuideMgr& guide = GuideMgr::GetInstance();
    // Another tutorial, or none, does not hold the patient.
    if (guide.IsCurrentGuideType(GuideType::CatchGhost) && guide.GetCurrentGuideStep() < 1) return;
    GoToCure();
}

void Patient_WaitGhostGuideState::GoToCure() {
    idiDisposable.Dispose();
    patientAi->GotoCure();
}

void Patient_WaitGhostGuideState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::GuideGhostWaitFinish);
    idiDisposable.Dispose();
    StateBase::Exit();
}
