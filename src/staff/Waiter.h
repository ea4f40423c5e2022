#pragma once
// The restaurant's waiter. Serving comes with the staff.

#include "staff/Nurse.h"

class Waiter : public Nurse {};
