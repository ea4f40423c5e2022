#pragma once
// A patient's own data beside its character data.

#include "hospital/DepartmentType.h"

struct PatientData {
    // The clinic that treats it.
    DepartmentType PatientDepartmentType = DepartmentType::Unkown;
};
