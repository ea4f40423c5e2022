#pragma once
// The dean's data: the staff data as it is; nothing of his is saved.

#include "staff/NurseData.h"

class DeanData : public NurseData {};
