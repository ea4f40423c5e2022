#pragma once
// The doctor of a clinic. Its talks with patients come with the staff.

#include "staff/Nurse.h"

class Doctor : public Nurse {};
