#pragma once
// The restaurant's cook. Cooking comes with the staff.

#include "staff/Nurse.h"

class Cook : public Nurse {};
