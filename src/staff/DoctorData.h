#pragma once
// A doctor's data: a nurse's, plus the treatment device a cure doctor serves (-1 for a clinic's
// own doctor).

#include <cstdint>

#include "staff/NurseData.h"

class DoctorData : public NurseData {
  public:
    // A row of the other-roles table makes a cure doctor.
    void Init(int32_t configID, RoleBase* role) override;

    int32_t CureDeviceIndex() const { return cureDeviceIndex; }
    void CureDeviceIndex(int32_t index) { cureDeviceIndex = index; }

  private:
    int32_t cureDeviceIndex = -1;
};
