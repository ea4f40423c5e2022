#pragma once
// The doctor who runs one treatment device of a clinic, made from an other-role row. Filed under
// its id, not a post. The treatment work comes with the staff.

#include <cstdint>

#include "staff/Doctor.h"

class CureDoctor : public Doctor {
  public:
    using Doctor::Init;
    void Init(int32_t roleID, int32_t configID, DepartmentType departmentType, int32_t cureDeviceIndex);
    int32_t Type() const override { return ID; }
    int32_t CureDeviceIndex() const { return cureDeviceIndex; }

  private:
    int32_t cureDeviceIndex = -1;
};
