/*
 * Two repeating timers drive the nurse while she waits at her post. The fast one looks for a
 * waiting patient, binds her to it and hands over to the cure state; the slow one sends her back
 * to think once nothing holds her. Entry and exit both dispose the pair, so neither timer outlives
 * the visit.
 */
#include "staff/CasualtyNurse_WorkingState.h"

#include "characters/RoleAnimatorState.h"
#include "core/CSUtils.h"
#include "staff/CasualtyMgr.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAI.h"
#include "staff/CasualtyNurse_CureState.h"

CasualtyNurse_WorkingState::CasualtyNurse_WorkingState(CasualtyNurseAI& ai)
    : tool(*this, ai), casualtyNurseAi(&ai) {}

void CasualtyNurse_WorkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    casualtyNurseAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    iDisposable.Dispose();
    iDisposable2.Dispose();
    // The period is drawn once per visit, so nurses who enter together drift apart in their
    // checks.
    iDisposable = tool.Every(CSUtils::RandomFloat(2.5f, 3.5f), [this] { GetOffWork(); });
    iDisposable2 = tool.Every(WaitNurseCheckSeconds, [this] { FindWaitingPatient(); });
}

void CasualtyNurse_WorkingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    iDisposable.Dispose();
    iDisposable2.Dispose();
}

void CasualtyNurse_WorkingState::GetOffWork() {
    if (casualtyNurseAi->IsHavePatient() || casualtyNurseAi->IsInNewPlayerGuide()) return;
    casualtyNurseAi->ChangeThink();
}

void CasualtyNurse_WorkingState::FindWaitingPatient() {
    CasualtyMgr& beds = CasualtyMgr::GetInstance();
    if (!beds.IsHaveWaitNurse()) return;
    // Seeing a waiting patient and binding to it are one step: a nurse who saw one is bound.
    beds.StartCure(casualtyNurseAi->GetCasualtyNurse());
    // The binding has to come before the switch: the cure's think branches on whether she is
    // already bound.
    ChangeState<CasualtyNurse_CureState>();
}
