/*
 * Keeps a cook idle at its station on two repeating timers: one looks for a waiting order and
 * leads to cooking, the other leads to thinking once IsHavePatient is false. Exit disposes both,
 * so neither fires into a later state.
 */
#include "staff/Cook_WorkingState.h"

#include "characters/RoleBase.h"
#include "core/CSUtils.h"
#include "staff/Cook.h"
#include "staff/Cook_CookingState.h"
#include "staff/DiningMgr.h"
#include "staff/NurseAI.h"

Cook_WorkingState::Cook_WorkingState(NurseAI& ai) : tool(*this, ai), roleAi(&ai) {}

void Cook_WorkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    pollTimer.Dispose();
    pollTimer = tool.Every(PollSeconds, [this] { IsStartWorking(); });
    leaveTimer.Dispose();
    // The interval is drawn once per entry and then repeats unchanged until the next one.
    leaveTimer = tool.Every(CSUtils::RandomFloat(2.5f, 5.5f), [this] {
        if (!roleAi->IsHavePatient()) roleAi->ChangeThink();
    });
}

void Cook_WorkingState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    pollTimer.Dispose();
    leaveTimer.Dispose();
}

void Cook_WorkingState::IsStartWorking() {
    DiningMgr& dining = DiningMgr::GetInstance();
    if (!dining.IsWaitCooking()) return;
    dining.StartCooking(tool.Role());
    pollTimer.Dispose();
    ChangeState<Cook_CookingState>();
}
