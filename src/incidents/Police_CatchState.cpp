/*
 * Runs the officer to the prisoner held by FightMgr and arrests him once he is near. One repeating
 * timer steers, a second tests for the catch, and a third ends a chase that takes too long. Catch,
 * loss and timeout all lead back to Police_MovingState, and the timers are cancelled before that
 * change.
 */
#include "incidents/Police_CatchState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "core/CSUtils.h"
#include "engine/time/Scheduler.h"
#include "incidents/FightMgr.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"
#include "incidents/Police_MovingState.h"
#include "patients/Patient.h"
#include "patients/PatientNavMeshAgent.h"

Police_CatchState::Police_CatchState(PoliceAI& ai) : tool(*this, ai), policeAi(&ai) {}

void Police_CatchState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Looked up on each entry. With nobody held, the state is left before a timer starts.
    prisoner = LiveRole(FightMgr::GetInstance().GetPrisoner());
    if (!prisoner.Get()) {
        ChangeState<Police_MovingState>();
        return;
    }
    iDisposableChase = tool.Every(ChasePeriod, [this] { Chase(); });
    iDisposableFindFinish = tool.Every(CheckPeriod, [this] { Check(); });
    // The prisoner is let go before the officer turns back.
    chaseTimeout = tool.After(ChaseTimeout, [this] {
        policeAi->ReleasePrisoner();
        GoBack();
    });
}

void Police_CatchState::Exit() {
    tool.NewVisit();
    Cancel();
    StateBase::Exit();
}

// Called by GoBack or Catch and then again by Exit, so it has to bear being run twice.
void Police_CatchState::Cancel() {
    iDisposableChase.Dispose();
    iDisposableFindFinish.Dispose();
    chaseTimeout.Dispose();
}

// Undoes the speed-up made by Chase, or he would walk back at running speed.
void Police_CatchState::GoBack() {
    Cancel();
    policeAi->StopMove();
    if (Police* police = policeAi->GetPolice())
        if (PatientNavMeshAgent* agent = police->GetPatientNavMeshAgent()) agent->DefaultSpeedMaking();
    ChangeState<Police_MovingState>();
}

// The prisoner may move, so the target is set anew each period. No arrival callback is given,
// because Check alone decides on the catch.
void Police_CatchState::Chase() {
    RoleBase* target = prisoner.Get();
    Police* police = policeAi->GetPolice();
    if (!target || !police) return;
    policeAi->Move(target->transform().position(), target->transform().forward(), {}, false,
                   ChaseArriveDistance);
    policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Run, {});
    if (PatientNavMeshAgent* agent = police->GetPatientNavMeshAgent()) agent->SpeedUpMaking();
}

void Police_CatchState::Check() {
    RoleBase* target = prisoner.Get();
    Police* police = policeAi->GetPolice();
    // Gone from the hospital, or let go: nobody to arrest.
    if (!target || !FightMgr::GetInstance().IsPrisoner(target)) {
        GoBack();
        return;
    }
    // The distance is measured over the navigation mesh, so a prisoner close by behind a wall does
    // not count as reached.
    if (police && CSUtils::NavMeshDistance(police->transform().position(), target->transform().position()) <
                      CatchDistance)
        Catch();
}

// The timers stop first, so no further Chase can set the officer running again.
void Police_CatchState::Catch() {
    Cancel();
    policeAi->SetCaught(prisoner.Get());
    if (auto* patient = dynamic_cast<Patient*>(prisoner.Get())) patient->OnCaught();
    policeAi->StopMove();
    policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    Police* police = policeAi->GetPolice();
    if (!police) return;
    if (PatientNavMeshAgent* agent = police->GetPatientNavMeshAgent()) agent->DefaultSpeedMaking();
    // He leads the prisoner from behind; the walk back has begun by then.
    engine::Scheduler::Get().After(
        PlaceBehindDelay,
        [officer = engine::Ref<Police>(police), led = prisoner] {
            RoleBase* target = led.Get();
            if (!officer || !target) return;
            // Stepping back along the prisoner's forward direction: if he stands at z 10 facing
            // positive z, the officer lands at 10 minus BehindDistance.
            const engine::Transform& t = target->transform();
            officer->transform().SetPosition(t.position() - t.forward() * BehindDistance);
        },
        {.owner = engine::Ref<engine::GameObject>(&police->gameObject())});
    ChangeState<Police_MovingState>();
}
