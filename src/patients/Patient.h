#pragma once
// The patient character, with its own data and brain. The registry creates it at an arrival
// point with its car state; its states, route and cure come with the patients' own behaviour.

#include <cstdint>

#include "characters/RoleBase.h"
#include "core/MoneyData.h"
#include "engine/base/Ref.h"
#include "patients/PatientCarState.h"
#include "patients/PatientData.h"

class PatientNavMeshAgent;

class Patient : public RoleBase {
  public:
    using RoleBase::Init;
    void Init(int32_t roleID, int32_t configID, PatientCarState state);
    void RegisterComponent() override;

    void SetPatientCarState(PatientCarState state);
    // Takes over the other patient's clinic and car state (the copy that replaces a cured one).
    void CopyPatient(Patient& other);
    // Dressing in another row's model comes with the patients' own behaviour.
    void SetPatientModel(int32_t /*configID*/) {}
    void SetGuidePatient();
    void SetFirstGuidePatient();

    // neutral until built
    void HealingFinish();
    void BigHeadCureFailed();
    void RecoverPatientModel();
    void StartCollisionMonitor();
    void StopCollisionMonitor();
    // Gives the held treatment device back; the patient then holds none.
    void RecycleCureDevice();
    // Talked into leaving: route skipped to its exit, out of every line, thinking again.
    void ExitHospital();
    void OnKill();
    void OnCaught();
    void StartStretcherPatientAI();
    void AddPay(int32_t money);
    MoneyData GetPayMoney() const;
    // The clinic's doctor and first nurse.
    RoleBase* Doctor() const;
    RoleBase* Nurse() const;
    PatientNavMeshAgent* GetPatientNavMeshAgent() const;
    void GetOnCar();
    void GetDownCar();

    ::PatientData* PatientData() const { return patientData.Get(); }

  protected:
    engine::Ref<::PatientData> patientData;
};
