#pragma once
// A clinic doctor's brain: the staff contract with the doctor's own walk, thinking and desk work.
// He has no workbench or medicine duty and makes no pharmacy call when he starts.

#include "engine/base/Ref.h"
#include "staff/NurseAI.h"

class Doctor;

class DoctorAI : public NurseAI {
  public:
    void Init(RoleBase* role) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    void StateInit() override;
    void StartNurseAI() override;
    void CallWork() override;
    bool IsWorking() const override;
    RoleEventBehaviour* GetWorkEventBehaviour() const override;
    void ChangeWorking() override;

    Doctor* GetDoctor() const;
    // Leaves the hospital: recycled by the registry.
    void Rest();

  protected:
    // The states every kind of doctor shares, after its own three (and any more of its own).
    void AddCommonStates();

    engine::Ref<Doctor> doctor;
};
