#pragma once
// The doctor of a clinic: sits at the clinic's doctor seat and talks with every patient who comes
// for a diagnosis. Driven by a DoctorAI with a DoctorData.

#include <cstdint>

#include "engine/base/Ref.h"
#include "staff/Nurse.h"

class DoctorAI;
class DoctorData;

class Doctor : public Nurse {
  public:
    using Nurse::Init;
    void RegisterComponent() override;
    // The registry calls this one directly; the same as the nurse's.
    void Init(int32_t roleID, int32_t configID, DepartmentType departmentType) override;
    // A doctor answers every queue call of his clinic, whatever post it names.
    void CallWork(int32_t index) override;

    ::DoctorData* DoctorData() const;
    ::NurseNavMeshAgent* DoctorNavMeshAgent() const;
    DoctorAI* DoctorAi() const;
    // Leaves the hospital for good: back to the registry.
    void Rest();

  protected:
    engine::Ref<::DoctorData> doctorData;
    engine::Ref<::NurseNavMeshAgent> doctorNavMeshAgent;
    engine::Ref<DoctorAI> doctorAi;
};
