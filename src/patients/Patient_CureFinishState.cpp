/*
 * Settles a treatment. Enter draws the result, advances the route, may swap the patient for a copy
 * and gathers what is needed later in a CureOutcome value. One of two finish methods then throws
 * the money and starts a timer, at whose end CureFinishQuit walks the patient on, announces the
 * result or starts the death. What runs after the timer works from the CureOutcome and not from
 * this state's fields, and it checks the treated patient's life again before touching it.
 */
#include "patients/Patient_CureFinishState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/EffectName.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/TrashMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_TrashState.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "tutorial/GuideMgr.h"

namespace {

using CureOutcomeValues = Patient_CureFinishState::CureOutcome;

// Gives a pooled effect back `seconds` from now; the timer is the effect's own, so an effect
// given back earlier (and maybe reused) is left alone.
void RecycleEffectLater(engine::GameObject* effect, double seconds) {
    if (!effect) return;
    const engine::Ref<engine::GameObject> ref(effect);
    engine::Scheduler::Get().After(seconds, [ref] { ResourceMgr::GetInstance().Recycle(ref.Get(), false); },
                                   {.owner = ref});
}

engine::GameObject* ShowCureEffect(EffectName name, const engine::Vector3& at) {
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(name);
    if (effect) effect->transform().SetPosition(at);
    return effect;
}

// The treated patient and its brain, while both are in the life the treatment was in.
Patient* TreatedPatient(const CureOutcomeValues& outcome) {
    // The life is checked as well as the reference, because a recycled patient object can still
    // exist while no longer being the patient that was treated.
    return outcome.patientLife.Alive() ? outcome.patient.Get() : nullptr;
}

PatientAI* CuredBrainOf(Patient* patient) {
    return patient ? dynamic_cast<PatientAI*>(patient->GetRoleAI()) : nullptr;
}

// A failed or plainly cured patient goes on along its route: litter first when it has some.
void WalkOnAfterCure(Patient& patient, PatientAI& ai) {
    RoleData* data = patient.GetRoleData();
    FSMState* machine = ai.RootState();
    if (!data || !machine) return;
    // When litter is dropped, the idle department check and the move to the next stop are both
    // skipped here.
    if (RoleEventBehaviour* litter = TrashMgr::GetInstance().RandomDropTrash(&patient)) {
        data->TrashEventBehaviour(litter);
        machine->ChangeState<Patient_TrashState>();
        return;
    }
    ai.TryGoIdleDepartment();
    // Enter has already called GetNext, so the current point is the stop after the treatment, not
    // the treatment itself.
    RoleEventBehaviour* next = data->GetCurrent();
    if (next && next->GetSceneEventType() == SceneEventType::talk &&
        ai.IsChangeIdleDepartmentType(next->GetDepartmentType()))
        return;
    Patient_MovingState* moving = machine->GetState<Patient_MovingState>();
    if (!moving) return;
    moving->SetMovingEventBehaviour(next);
    machine->ChangeState<Patient_MovingState>();
}

// The end of the death animation: the patient leaves the scene and a ghost takes its place.
void DieAndHaunt(const CureOutcomeValues& outcome) {
    Patient* patient = TreatedPatient(outcome);
    PatientAI* ai = CuredBrainOf(patient);
    // The patient may have been recycled or have changed state before the animation ended; then
    // neither effect nor ghost appears.
    if (!ai || !ai->IsCurrentState<Patient_CureFinishState>()) return;
    // Read before the change to the recycle state, which takes the patient out of the scene; the
    // effect and the ghost both need the place.
    const engine::Vector3 at = patient->transform().position();
    engine::GameObject* effect = ShowCureEffect(EffectName::Fx_Die, at);
    ai->RootState()->ChangeState<Patient_RecycleState>();
    RoleMgr::GetInstance().CreateGhost(at);
    RecycleEffectLater(effect, Patient_CureFinishState::kQuitDelay);
}

// After the first cure ever, the camera shows its coin and the coin tutorial starts.
void ShowFirstCoin(const engine::Ref<engine::GameObject>& coinRef, const engine::ObjectLife& coinLife) {
    engine::GameObject* coin = coinLife.Alive() ? coinRef.Get() : nullptr;
    if (!coin || HistoryMgr::GetInstance().GetTotalCurePatientsCount() != 1 ||
        !GameDefine::Current().EnableGuideStep)
        return;
    GuideMgr::GetInstance().SetCurrentGuideItem(&coin->transform());
    // Shared by both branches below, so the tutorial still starts when there is no camera to
    // report the end of its move.
    const auto startGuide = [] { GuideMgr::GetInstance().StartGuide(GuideType::CuredFirstPatient); };
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl())
        camera->CameraLookAtTransform(&coin->transform(), false, startGuide, true);
    else
        startGuide();
}

}  // namespace

Patient_CureFinishState::Patient_CureFinishState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

CureResultType Patient_CureFinishState::GetRandomCureResult(DepartmentType clinic) {
    const auto& config = Config::GlobalConfig::getInstace();
    HistoryMgr& history = HistoryMgr::GetInstance();
    const int32_t cured = history.GetTotalCurePatientsCount();
    // The very first patient is always cured unless its clinic's bonus makes failure certain.
    const float draw = cured == 0 ? 100.0f : CSUtils::RandomFloat(0.0f, 100.0f);
    // The power-up is added, so a negative value lowers the bound: a rate of 20 with -5 gives 15,
    // where a draw of 15 fails and 15.1 succeeds. With a bound below 0 no draw can fail.
    const float failBound = static_cast<float>(config.Comment_cure_failrate) +
                            PowerUpMgr::GetInstance().GetDepartmentPowerUp(clinic, PowerUpType::SubtractFail);
    CureResultType result = draw <= failBound ? CureResultType::Failed : CureResultType::Success;
    // This roll can turn only a failure into a death, and only above the configured count: with
    // Ghost_guidecd at 5, a failure after 5 cures stays a failure here, while after 6 it may
    // become a death.
    if (result == CureResultType::Failed && CSUtils::RandomInt(0, 100) < config.Comment_cure_deathrate &&
        cured > config.Ghost_guidecd)
        result = CureResultType::Death;
    // The first ghost of a game comes from a death at a fixed count, where the ghost lesson points.
    if (cured == config.Ghost_guidecd && history.GetHistoryCount(HistoryType::CreateGhost) == 0)
        result = CureResultType::Death;
    // Kept last so that a running guide overrides both death rules above.
    if (GuideMgr::GetInstance().IsGuide()) result = CureResultType::Success;
    return result;
}

void Patient_CureFinishState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // The state object is entered again for later treatments, so the replacement and effect of the
    // previous one are dropped first.
    newPatient = nullptr;
    EffectCureFinish = nullptr;
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data) return;
    CureOutcome outcome;
    outcome.clinic = data->PatientDepartmentType();
    outcome.patient = engine::Ref<Patient>(patient);
    outcome.patientLife = engine::ObjectLife(&patient->gameObject());
    // The index is copied before RecycleCureDevice gives the device back; the money point and the
    // breakdown roll still need it.
    useCureDeviceIndex = data->UseCureDeviceIndex();
    outcome.cureDeviceIndex = useCureDeviceIndex;
    patient->RecycleCureDevice();

    outcome.result = GetRandomCureResult(outcome.clinic);
    // Done for a failure or a death as well, so the treatment stop is already behind the patient
    // when WalkOnAfterCure asks for the current one.
    data->GetNext();
    if (outcome.result != CureResultType::Success) {
        patient->BigHeadCureFailed();
    } else {
        // A ward or recovery stop is tried only when AddPharmacy returns false, so one cure does
        // not add both here.
        if (!data->AddPharmacy()) data->AddWardOrRecovery(false);
        patient->HealingFinish();
        if (DepartmentMgr::GetInstance().IsCureFinishChangePatientModel(outcome.clinic)) {
            const int32_t configId =
                RoleConfigDataMgr::GetInstance().GetNormalPatientConfigID(data->RoleSex());
            // Without a replacement the treated patient carries on itself.
            if (Patient* copy = RoleMgr::GetInstance().CopyPatient(patient, configId)) {
                // Held twice: NewPatient() reads the field, while the delayed steps read the copy
                // in the outcome, which a later Enter cannot clear.
                newPatient = engine::Ref<Patient>(copy);
                outcome.newPatient = newPatient;
                // Enter does not return here: the effect and the delayed steps below are started
                // for a replaced patient too.
                ChangeState<Patient_RecycleState>();
            }
        }
        EffectCureFinish = engine::Ref<engine::GameObject>(
            ShowCureEffect(EffectName::Fx_ZhiLiao, patient->transform().position()));
    }
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    if (outcome.clinic == DepartmentType::Zombie)
        ZombieCureFinish(outcome);
    else
        GeneralCureFinish(outcome);
}

void Patient_CureFinishState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// Prefers the replacement, since a timer owned by the recycled patient could end with it. The
// result is empty when there is no replacement and the treated patient's life is over.
engine::Ref<engine::GameObject> Patient_CureFinishState::CarryingOn(const CureOutcome& outcome) const {
    if (Patient* copy = outcome.newPatient.Get()) return engine::Ref<engine::GameObject>(&copy->gameObject());
    Patient* patient = TreatedPatient(outcome);
    return patient ? engine::Ref<engine::GameObject>(&patient->gameObject())
                   : engine::Ref<engine::GameObject>();
}

// Differs from the general finish in two ways: the money flies to the cure-finish point instead of
// a money point, and no first-coin tutorial follows. The effect has its own timer, separate from
// the one that ends the treatment.
void Patient_CureFinishState::ZombieCureFinish(const CureOutcome& outcome) {
    RecycleEffectLater(EffectCureFinish.Get(), kQuitDelay);
    Patient* patient = TreatedPatient(outcome);
    if (outcome.result == CureResultType::Success && patient) {
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        const RoleEventBehaviour* finish =
            points ? points->GetCureFinishEventBehaviour(outcome.clinic, outcome.cureDeviceIndex) : nullptr;
        const engine::Vector3 from = patient->transform().position();
        // Without a finish point the money lands where it was thrown from, so the payment is still
        // made.
        GameMgr::GetInstance().ThrowMoney(from, finish ? finish->Pos() : from,
                                          patient->PatientData()->PayMoney());
    }
    engine::Scheduler::Get().After(kQuitDelay, [outcome] { CureFinishQuit(outcome); },
                                   {.owner = CarryingOn(outcome)});
}

void Patient_CureFinishState::GeneralCureFinish(const CureOutcome& outcome) {
    // Stays null after a failure or a death, and then ShowFirstCoin has nothing to show.
    engine::GameObject* coin = nullptr;
    Patient* patient = TreatedPatient(outcome);
    if (outcome.result == CureResultType::Success && patient) {
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        const RoleEventBehaviour* money =
            points ? points->GetCureFinishMoneyEventBehaviour(outcome.clinic, outcome.cureDeviceIndex)
                   : nullptr;
        const engine::Vector3 from = patient->transform().position();
        coin = GameMgr::GetInstance().ThrowMoney(from, money ? money->Pos() : from,
                                                 patient->PatientData()->PayMoney());
    }
    // Copied out of the field because a later Enter may reset it before the timer ends; the life
    // beside it keeps a reused effect from being recycled by this timer.
    const engine::Ref<engine::GameObject> effect = EffectCureFinish;
    const engine::ObjectLife effectLife(effect.Get());
    const engine::Ref<engine::GameObject> coinRef(coin);
    const engine::ObjectLife coinLife(coin);
    engine::Scheduler::Get().After(
        kQuitDelay,
        [outcome, effect, effectLife, coinRef, coinLife] {
            if (effectLife.Alive()) ResourceMgr::GetInstance().Recycle(effect.Get(), false);
            CureFinishQuit(outcome);
            if (!coinLife.Alive()) return;
            // Owned by the coin and not by the patient, as it concerns only the coin. It ends 1.0
            // + 0.1 = 1.1 s after the result.
            engine::Scheduler::Get().After(
                kGuideDelay, [coinRef, coinLife] { ShowFirstCoin(coinRef, coinLife); }, {.owner = coinRef});
        },
        {.owner = CarryingOn(outcome)});
}

void Patient_CureFinishState::CureFinishQuit(const CureOutcome& outcome) {
    Patient* patient = TreatedPatient(outcome);
    PatientAI* ai = CuredBrainOf(patient);
    // A replaced patient has left the scene: the replacement has the route now.
    const bool walksOn = outcome.result == CureResultType::Failed ||
                         (outcome.result == CureResultType::Success && !outcome.newPatient);
    // The state check keeps a patient that has meanwhile gone elsewhere from being pulled back to
    // its route. This step comes before CurePatient is sent, so listeners find the patient already
    // moved on.
    if (walksOn && ai && ai->IsCurrentState<Patient_CureFinishState>()) WalkOnAfterCure(*patient, *ai);

    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    if (outcome.result == CureResultType::Failed && patient) patient->ShowEffectAngry();
    if (outcome.result != CureResultType::Death)
        departments.RandomDepartmentDeviceErrorState(outcome.clinic, outcome.cureDeviceIndex);

    // Listeners get the patient who carries on; the value is null when the treated patient's life
    // has ended and nobody replaced it.
    Patient* announced = outcome.newPatient ? outcome.newPatient.Get() : patient;
    QEventSystem::SendEvent(GameEvent::CurePatient,
                            {engine::Value(announced), engine::Value(outcome.result)});

    if (outcome.result != CureResultType::Death || !ai) return;
    ai->PlayDeathSound();
    // A dying patient is not walked on above, so it is still in this state when the animation
    // ends, which DieAndHaunt requires. The outcome is captured by value because it must outlast
    // this call.
    ai->SetRoleAnimatorState(RoleAnimatorState::Ani_Die, [outcome] { DieAndHaunt(outcome); });
}
