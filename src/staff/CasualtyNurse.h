#pragma once
// The emergency room's nurse, a staff member of the emergency room. Its emergency work comes with the staff.

#include "staff/Nurse.h"

class CasualtyNurse : public Nurse {};
