#pragma once
// The dean. Scolding idle staff comes with the staff.

#include "staff/Nurse.h"

class Dean : public Nurse {};
