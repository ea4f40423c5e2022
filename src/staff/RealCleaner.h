#pragma once
// The toilet cleaner (sweeper). Sweeping comes with the staff.

#include "staff/Nurse.h"

class RealCleaner : public Nurse {};
