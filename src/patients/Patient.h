#pragma once
// The patient character: a character with its own data and route, animator, navigation and
// brain. The registry creates it at an arrival point with its car state; it drives in with its
// car (its child while it sits in it), may wear a gown in the ward, recovery room and pharmacy,
// and goes back to its pool with its car and gown when it leaves.

#include <cstdint>
#include <optional>
#include <vector>

#include "characters/RoleBase.h"
#include "core/MoneyData.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Subscription.h"
#include "patients/PatientCarState.h"
#include "patients/PatientData.h"

class CarWheelCtrl;
class Doctor;
class Nurse;
class PatientAI;
class PatientAnimator;
class PatientNavMeshAgent;

class Patient : public RoleBase {
  public:
    // The registry's entry: a new life at the given car state, with its route and head.
    void Init(int32_t roleID, int32_t configID, PatientCarState state);
    void Init(int32_t roleID, int32_t configID) override;
    void RegisterComponent() override;
    void Recycle() override;

    void SetPatientCarState(PatientCarState state);
    // Into the car (a pooled car the first time, its own parked car when getting back in).
    void GetOnCar();
    // Out of the car, which stays parked where it is.
    void GetDownCar();
    void InitHead();
    // A successful treatment: cured, the normal head back, and no more driving through parking.
    void HealingFinish();
    void BigHeadCureFailed();
    // Puts on the model of that patient row over the patient's own (the gown).
    void SetPatientModel(int32_t configID);
    void RecoverPatientModel();
    // The gown goes on at a ward, recovery-room or pharmacy door and off at the next one passed.
    void StartCollisionMonitor();
    void StopCollisionMonitor();
    void NeedChangeModel(engine::Collider& collider);
    // Takes over the car, data and walkable areas of the patient it replaces after a cure.
    void CopyPatient(Patient& other);
    void CopyFinishRecycle();
    // Gives the held treatment device back; the patient then holds none.
    void RecycleCureDevice();
    // Talked into leaving: route skipped to its exit, out of every line, thinking again.
    void ExitHospital();
    void OnKill();
    void OnCaught();
    void StartStretcherPatientAI();
    void SetGuidePatient();
    void SetFirstGuidePatient();
    void AddPay(int32_t money);
    MoneyData GetPayMoney() const;
    // The clinic's doctor and first nurse.
    ::Doctor* Doctor() const;
    ::Nurse* Nurse() const;
    engine::SubscriptionGroup& CompositeDisposable();

    ::PatientData* PatientData() const { return patientData.Get(); }
    PatientNavMeshAgent* GetPatientNavMeshAgent() const;
    PatientAnimator* GetPatientAnimator() const;
    PatientAI* GetPatientAI() const;
    // The car while the patient has one (in it or parked), else none.
    engine::GameObject* CarObj() const { return carObj.Get(); }
    // The gown (or other model) worn over the patient, else none.
    engine::GameObject* NewModel() const { return newModel.Get(); }
    engine::GameObject* HeadMeshRenderer() const { return headMeshRenderer.Get(); }
    engine::GameObject* BigHeadMeshRenderer() const { return bigHeadMeshRenderer.Get(); }

  protected:
    engine::Ref<::PatientData> patientData;
    engine::Ref<engine::GameObject> carObj;
    engine::Ref<CarWheelCtrl> _carWheelCtrl;
    engine::Ref<engine::GameObject> headMeshRenderer;
    engine::Ref<engine::GameObject> bigHeadMeshRenderer;
    engine::Ref<PatientNavMeshAgent> patientNavMeshAgent;
    engine::Ref<engine::GameObject> newModel;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> patientSkinnedMeshRenderers;
    engine::Ref<PatientAI> patientAi;
    std::optional<engine::SubscriptionGroup> compositeDisposable;

  private:
    float RowSpeed() const;
    // The parking place reserved for the car, while the patient still holds it.
    void GiveBackParking();
    void LeaveLastLife();
};
