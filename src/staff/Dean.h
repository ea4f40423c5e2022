#pragma once
// The dean. Scolding idle staff comes with the staff.

#include "staff/Nurse.h"

class Dean : public Nurse {
  public:
    // neutral until built
    // The dean is in a state he may leave to scold (working, drinking, finding, on the sofa).
    bool IsCanStaffScolded() const { return false; }
};
