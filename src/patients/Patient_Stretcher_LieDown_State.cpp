/*
 * Enter puts the patient to sleep with its navigation agent off and subscribes to four game
 * events; after that the handlers do the work until Exit undoes the subscriptions and the agent.
 * Three of the events are filtered by the role they carry, while the ambulance's departure is
 * judged by isOnBed and the patient's own activity in the scene. The cure-finish handler settles
 * the visit and starts a timer whose ChangeThink call hands the patient on. The two subscription
 * fields hold pending delays, disposed before being replaced and again on Exit.
 */
#include "patients/Patient_Stretcher_LieDown_State.h"

#include <cmath>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/ResourceMgr.h"
#include "engine/base/Ref.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/PatientAI.h"
#include "staff/CasualtyCureType.h"
#include "staff/CasualtyMgr.h"

namespace {

// A null role, or a role without an agent, is passed over silently, so Enter and Exit can call
// this without checks.
void SetLyingAgent(RoleBase* role, bool enabled) {
    if (RoleNavMeshAgent* agent = role ? role->GetNavMeshAgent() : nullptr)
        agent->SetNavMeshAgentEnabled(enabled);
}

// The second argument may be a boxed enum or a plain integer. If it is absent or of another kind
// the result is Injection, so an event carrying just the role makes the patient shake at once.
CasualtyCureType CureTypeArg(const RoleStateTool::Args& args) {
    if (args.size() < 2) return CasualtyCureType::Injection;
    if (args[1].IsEnum()) return static_cast<CasualtyCureType>(args[1].AsEnumBox().value);
    return args[1].IsInt() ? static_cast<CasualtyCureType>(args[1].AsInt()) : CasualtyCureType::Injection;
}

}  // namespace

Patient_Stretcher_LieDown_State::Patient_Stretcher_LieDown_State(PatientAI& ai)
    : tool(*this, ai), patientAi(&ai) {}

void Patient_Stretcher_LieDown_State::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // The flag is a field that outlives a stay. Left true from an earlier one, it would make
    // IsWaitBed answer false and OnAmbulanceOut ignore a patient still on its stretcher.
    isOnBed = false;
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_BaseSleep, {});
    SetLyingAgent(tool.Role(), false);
    tool.Listen(GameEvent::StretcherPutPatient,
                [this](const RoleStateTool::Args& args) { OnStretcherPutPatient(args); });
    tool.Listen(GameEvent::CasualtyCureICD,
                [this](const RoleStateTool::Args& args) { OnCasualtyCureICD(args); });
    tool.Listen(GameEvent::CasualtyCureFinish,
                [this](const RoleStateTool::Args& args) { OnCasualtyCureFinish(args); });
    tool.Listen(GameEvent::AmbulanceOut, [this](const RoleStateTool::Args&) { OnAmbulanceOut(); });
}

void Patient_Stretcher_LieDown_State::Exit() {
    tool.NewVisit();
    for (GameEvent key : {GameEvent::StretcherPutPatient, GameEvent::CasualtyCureICD,
                          GameEvent::CasualtyCureFinish, GameEvent::AmbulanceOut})
        tool.Unlisten(key);
    // A delay still running must not shake the patient or call ChangeThink once another state has
    // taken over.
    shakeDelay.Dispose();
    cureFinish.Dispose();
    SetLyingAgent(tool.Role(), true);
    StateBase::Exit();
}

// Compares by identity with the first argument. The null check matters: an event without a role
// could otherwise match a missing one. A true result also guarantees that tool.Role() is set,
// which OnCasualtyCureFinish relies on when it dereferences it.
bool Patient_Stretcher_LieDown_State::NamesMe(const RoleStateTool::Args& args) const {
    const RoleBase* role = tool.Role();
    return tool.IsCurrent() && role && RoleArg(args, 0) == role;
}

void Patient_Stretcher_LieDown_State::OnStretcherPutPatient(const RoleStateTool::Args& args) {
    if (!NamesMe(args)) return;
    isOnBed = true;
    CasualtyMgr::GetInstance().SetPatientWaitNurse(patientAi->GetPatient());
}

void Patient_Stretcher_LieDown_State::OnCasualtyCureICD(const RoleStateTool::Args& args) {
    if (!NamesMe(args)) return;
    if (CureTypeArg(args) == CasualtyCureType::ICD) {
        // A repeated ICD event restarts the wait instead of adding a second shake: events at 0 and
        // 1.0 seconds give one shake at 2.5.
        shakeDelay.Dispose();
        shakeDelay = tool.After(ICDShakeDelay, [this] { PlayShake(); });
        return;
    }
    PlayShake();
}

void Patient_Stretcher_LieDown_State::PlayShake() {
    if (!tool.IsCurrent()) return;
    // The callback returns to the sleeping pose after the shake; IfCurrent keeps a late ending
    // from laying down a patient that has already left this state.
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_ICDShake, tool.IfCurrent([this] {
        patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_BaseSleep, {});
    }));
}

void Patient_Stretcher_LieDown_State::OnCasualtyCureFinish(const RoleStateTool::Args& args) {
    if (!NamesMe(args)) return;
    RoleBase* role = tool.Role();
    CasualtyMgr::GetInstance().RecycleCasualtyCureEvent(patientAi->GetPatient());
    role->transform().SetParent(&RoleMgr::GetInstance().GetRoleParent().transform(), true);
    // The bed is optional. Without one the patient stands up where it lies.
    if (args.size() > 1 && args[1].IsObject())
        if (const RoleEventBehaviour* bed = args[1].AsRef<RoleEventBehaviour>().Get()) {
            role->transform().SetPosition(bed->transform().position());
            role->transform().SetRotation(bed->transform().rotation());
        }
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    // Read after the move to the bed, so that both the effect and the money appear where the
    // patient now stands.
    const engine::Vector3 at = role->transform().position();
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_ZhiLiao)) {
        effect->transform().SetPosition(at);
        // Bound to the effect: it goes back to its pool even when the patient was taken away.
        const engine::Ref<engine::GameObject> fx(effect);
        engine::Scheduler::Get().After(CureFinishSeconds,
                                       [fx] {
                                           if (engine::GameObject* obj = fx.Get())
                                               ResourceMgr::GetInstance().Recycle(obj, false);
                                       },
                                       {.owner = fx});
    }
    const float pay = DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(DepartmentType::Casualty);
    // Fractions are rounded up: a pay of 12.3 throws 13.
    GameMgr::GetInstance().ThrowMoney(at, at, static_cast<int32_t>(std::ceil(pay)));
    cureFinish.Dispose();
    cureFinish = tool.After(CureFinishSeconds, [this] { patientAi->ChangeThink(); });
}

void Patient_Stretcher_LieDown_State::OnAmbulanceOut() {
    // The stretcher went back to its pool without laying this patient on a bed: the patient is
    // not taken into the pool with it; it stays lying where the stretcher left it, waiting.
    RoleBase* role = tool.Role();
    // An inactive hierarchy shows that the patient's own stretcher was put away. When another
    // ambulance leaves, this patient is still active and nothing changes.
    if (!tool.IsCurrent() || isOnBed || !role || role->gameObject().activeInHierarchy()) return;
    role->transform().SetParent(&RoleMgr::GetInstance().GetRoleParent().transform(), true);
}
