#pragma once
// The doctor who runs one treatment device of a clinic, made from an other-role row. Filed under
// its id, not a post.

#include <cstdint>

#include "engine/base/Ref.h"
#include "staff/Doctor.h"

class CureDoctorAI;

class CureDoctor : public Doctor {
  public:
    using Doctor::Init;
    void RegisterComponent() override;
    void Init(int32_t roleID, int32_t configID, DepartmentType departmentType, int32_t cureDeviceIndex);
    int32_t Type() const override { return ID; }
    // The device it serves; -1 before it is made for one.
    int32_t CureDeviceIndex() const;
    // The device's treatment starts (the Frog clinic's kiss).
    void StartCure();

  private:
    engine::Ref<CureDoctorAI> CureDoctorAi;
};
