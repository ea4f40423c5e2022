/*
 * Runs a patient's death: sound, halt, an optional animation, then KillFinish, which leaves the
 * effect, hands the patient to Patient_RecycleState and raises the ghost. With the animation,
 * KillFinish waits for its end; without it, KillFinish runs inside Enter itself.
 */
#include "patients/Patient_OnKillState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "engine/base/Ref.h"
#include "engine/time/Scheduler.h"
#include "patients/PatientAI.h"
#include "patients/Patient_RecycleState.h"

Patient_OnKillState::Patient_OnKillState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

Patient_OnKillState& Patient_OnKillState::SetIsPlayAni(bool playAni) {
    // Kept from one entry to the next: neither Enter nor Exit resets it.
    isPlayAni = playAni;
    return *this;
}

void Patient_OnKillState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    patientAi->PlayDeathSound();
    patientAi->StopMove();
    if (isPlayAni) {
        patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Die, tool.IfCurrent([this] { KillFinish(); }));
        return;
    }
    KillFinish();
}

void Patient_OnKillState::KillFinish() {
    RoleBase* role = tool.Role();
    if (!role) return;
    // Copied before the state change, so the ghost's place does not depend on the patient still
    // being there.
    const engine::Vector3 at = role->transform().position();
    // An effect that fails to load costs the visual alone: the patient still leaves and the ghost
    // still appears.
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Die)) {
        effect->transform().SetPosition(at);
        // Bound to the effect, not to the patient, whose life ends before the effect's second is up.
        const engine::Ref<engine::GameObject> fx(effect);
        engine::Scheduler::Get().After(DieEffectSeconds,
                                       [fx] {
                                           if (engine::GameObject* obj = fx.Get())
                                               ResourceMgr::GetInstance().Recycle(obj, false);
                                       },
                                       {.owner = fx});
    }
    ChangeState<Patient_RecycleState>();
    RoleMgr::GetInstance().CreateGhost(at);
}

void Patient_OnKillState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
