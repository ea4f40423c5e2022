/*
 * Runs an officer's errand as a set of states and keeps the record of whom he came for and whom he
 * arrested. The two are separate because they end differently: before the arrest a failed errand
 * frees the prisoner through ReleasePrisoner, after it FinishArrest clears up when the officer
 * leaves. FightMgr holds the prisoner, and both ask it to remove him before they do more.
 */
#include "incidents/PoliceAI.h"

#include <memory>

#include "characters/StateDebug.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "incidents/FightMgr.h"
#include "incidents/Police.h"
#include "incidents/PoliceData.h"
#include "incidents/Police_CatchState.h"
#include "incidents/Police_GetDownCar.h"
#include "incidents/Police_GetOnCar.h"
#include "incidents/Police_MovingState.h"
#include "incidents/Police_RecycleState.h"
#include "patients/Patient_CaughtState.h"
#include "patients/Patient_RecycleState.h"

// Clears the record of the previous life first, so an old arrest cannot affect this errand.
void PoliceAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    hasCaught = false;
    arrested = LiveRole();
    calledFor = LiveRole();
    police = engine::Ref<Police>(dynamic_cast<Police*>(role));
    if (!police) {
        engine::log::Error("PoliceAI::Init: the role is not a Police");
        return;
    }
    StateDebug* debug = gameObject().GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &gameObject().AddComponent<StateDebug>());
    // States are kept from one life to the next and added just once.
    if (rootState->StateCount() == 0) StateInit();
}

void PoliceAI::StateInit() {
    rootState->AddState(std::make_unique<Police_CatchState>(*this))
        .AddState(std::make_unique<Police_MovingState>(*this))
        .AddState(std::make_unique<Police_RecycleState>(*this))
        .AddState(std::make_unique<Police_GetDownCar>(*this))
        .AddState(std::make_unique<Police_GetOnCar>(*this));
}

// The captured reference is tested again a frame later, as the officer may be gone by then.
void PoliceAI::StartAI() {
    RoleAI::StartAI();
    const engine::Ref<PoliceAI> self(this);
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self) self->StartPoliceAI();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void PoliceAI::StartPoliceAI() {
    if (rootState && police) rootState->ChangeState<Police_MovingState>();
}

PoliceData* PoliceAI::GetPoliceData() const {
    const Police* self = police.Get();
    return self ? self->PoliceData() : nullptr;
}

void PoliceAI::SetCaught(RoleBase* prisoner) {
    hasCaught = true;
    arrested = LiveRole(prisoner);
}

// Does nothing if nobody was arrested or FightMgr no longer holds him. A prisoner still in his
// caught state is sent to recycling; in another state he is left to it.
void PoliceAI::FinishArrest() {
    RoleBase* prisoner = arrested.Get();
    if (!prisoner || !FightMgr::GetInstance().RemovePrisoner(prisoner)) return;
    engine::log::Warning("prisoner {} did not reach the police parking and leaves with the officer",
                         prisoner->GetID());
    if (RoleAI* ai = prisoner->GetRoleAI(); ai && ai->IsCurrentState<Patient_CaughtState>())
        ai->RootState()->ChangeState<Patient_RecycleState>();
}

// After SetCaught this has no effect, so a late timeout cannot free a man already arrested.
void PoliceAI::ReleasePrisoner() {
    if (hasCaught) return;
    RoleBase* prisoner = calledFor.Get();
    if (!prisoner || !FightMgr::GetInstance().RemovePrisoner(prisoner)) return;
    engine::log::Warning("police officer {} lets prisoner {} go", GetRole() ? GetRole()->GetID() : -1,
                         prisoner->GetID());
}

// The prisoner is freed before the officer starts to leave. The test keeps a repeated call from
// entering the recycle state again.
void PoliceAI::GiveUpArrest() {
    ReleasePrisoner();
    if (rootState && !rootState->IsCurrentState<Police_RecycleState>())
        rootState->ChangeState<Police_RecycleState>();
}
